#pragma once
// An ordered pool of work: items are handed in by one producer in input
// order, worked on by several workers in any order, and taken by one writer
// in input order again, as soon as the item before them is taken. A fixed
// ring of places bounds the memory: the producer waits while every place
// holds an item the writer has not yet freed, so one slow item never lets the
// others pile up without end.
//
// A stop (the function given at construction answering true) is heard within
// one wait step everywhere: the producer hands in nothing more, a worker takes
// nothing more, and the writer still takes the items that workers had in
// hand, but none that no worker took.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

template <class TStavka> class TRedPoslova {
  public:
    TRedPoslova(std::size_t mjesta, std::function<bool()> zaustavi)
        : mjesta_(mjesta > 0 ? mjesta : 1), zaustavi_(std::move(zaustavi)) {}

    // Producer: hands in the next item, `upisi(stavka)` filling its place,
    // waiting while every place is taken; false when stopped. (A place keeps
    // what the writer left in it, so buffers are reused.)
    template <class F> bool Predaj(F&& upisi) {
        std::unique_lock l(m_);
        while (predano_ - oslobodjeno_ >= mjesta_.size()) {
            if (Zaustavljeno()) return false;
            cvMjesto_.wait_for(l, Korak);
        }
        if (Zaustavljeno()) return false;
        TMjesto& m = mjesta_[predano_ % mjesta_.size()];
        upisi(m.Stavka);
        m.Stanje = EStanje::Ceka;
        ++predano_;
        cvPosao_.notify_one();
        return true;
    }

    // Producer: nothing more will come.
    void ZavrsiUlaz() {
        std::lock_guard l(m_);
        krajUlaza_ = true;
        cvPosao_.notify_all();
        cvGotovo_.notify_all();
    }

    // Worker: the next item to work on, nullptr when there is none left (end
    // of input) or the work is stopped. Hand it back with Gotova.
    TStavka* Uzmi() {
        std::unique_lock l(m_);
        while (uzeto_ == predano_ && !krajUlaza_ && !Zaustavljeno())
            cvPosao_.wait_for(l, Korak);
        if (Zaustavljeno() || uzeto_ == predano_) return nullptr;
        TMjesto& m = mjesta_[uzeto_ % mjesta_.size()];
        ++uzeto_;
        m.Stanje = EStanje::URadu;
        return &m.Stavka;
    }

    // Worker: the item taken by Uzmi is done.
    void Gotova(TStavka* stavka) {
        std::lock_guard l(m_);
        for (TMjesto& m : mjesta_)
            if (&m.Stavka == stavka) m.Stanje = EStanje::Gotovo;
        cvGotovo_.notify_all();
    }

    // Writer: waits for the run of finished items at the head of the order
    // and returns its first index and length; the length is 0 when all is
    // written (or stopped). The items stay the writer's (Na) until Oslobodi.
    std::pair<std::size_t, std::size_t> Gotove() {
        std::unique_lock l(m_);
        for (;;) {
            if (oslobodjeno_ < predano_ && StanjeNa(oslobodjeno_) == EStanje::Gotovo) break;
            if (krajUlaza_ && oslobodjeno_ == predano_) return {oslobodjeno_, 0};
            // Stopped: what is being worked on is still awaited, an item no
            // worker took is not.
            if (Zaustavljeno() &&
                (oslobodjeno_ == predano_ || StanjeNa(oslobodjeno_) == EStanje::Ceka))
                return {oslobodjeno_, 0};
            cvGotovo_.wait_for(l, Korak);
        }
        std::size_t broj = 0;
        while (oslobodjeno_ + broj < predano_ && StanjeNa(oslobodjeno_ + broj) == EStanje::Gotovo)
            ++broj;
        return {oslobodjeno_, broj};
    }

    // Writer: the item at index `k` of a run returned by Gotove.
    TStavka& Na(std::size_t k) { return mjesta_[k % mjesta_.size()].Stavka; }

    // Writer: the first `broj` items of the run are written, `ocisti(stavka)`
    // called on each; their places take new items.
    template <class F> void Oslobodi(std::size_t broj, F&& ocisti) {
        std::lock_guard l(m_);
        for (std::size_t k = oslobodjeno_; k < oslobodjeno_ + broj; ++k) {
            TMjesto& m = mjesta_[k % mjesta_.size()];
            m.Stanje = EStanje::Prazno;
            ocisti(m.Stavka);
        }
        oslobodjeno_ += broj;
        cvMjesto_.notify_all();
    }

    // Items handed in so far, and of them freed by the writer.
    std::size_t Predano() {
        std::lock_guard l(m_);
        return predano_;
    }
    std::size_t Oslobodjeno() {
        std::lock_guard l(m_);
        return oslobodjeno_;
    }

  private:
    enum class EStanje { Prazno, Ceka, URadu, Gotovo };
    struct TMjesto {
        EStanje Stanje = EStanje::Prazno;
        TStavka Stavka;
    };
    static constexpr std::chrono::milliseconds Korak{100};

    bool Zaustavljeno() const { return zaustavi_ && zaustavi_(); }
    EStanje StanjeNa(std::size_t k) const { return mjesta_[k % mjesta_.size()].Stanje; }

    std::mutex m_;
    std::condition_variable cvPosao_, cvGotovo_, cvMjesto_;
    std::vector<TMjesto> mjesta_;
    std::function<bool()> zaustavi_;
    std::size_t predano_ = 0, uzeto_ = 0, oslobodjeno_ = 0;
    bool krajUlaza_ = false;
};
