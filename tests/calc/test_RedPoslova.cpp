// The ordered pool on its own: order, bound and stop, made to happen by the
// test's own latches, never by timing.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "RedPoslova.h"

namespace {

struct TBroj {
    int Ulaz = -1;
    int Izlaz = -1;
};

// Workers finish in the reverse of input order (each item waits until every
// later one is done); the writer still takes them in input order, and each
// item once.
TEST(RedPoslova, PisacUzimaRedomUlazaMaKakoRadniciZavrsavali) {
    constexpr int N = 6;
    TRedPoslova<TBroj> red(N, {});
    std::mutex m;
    std::condition_variable cv;
    int gotovih = 0;
    std::vector<int> redoslijedRada;
    std::vector<std::thread> radnici;
    for (int r = 0; r < N; ++r)
        radnici.emplace_back([&] {
            while (TBroj* b = red.Uzmi()) {
                std::unique_lock l(m);
                cv.wait(l, [&] { return gotovih == N - 1 - b->Ulaz; });
                b->Izlaz = b->Ulaz * 10;
                redoslijedRada.push_back(b->Ulaz);
                ++gotovih;
                cv.notify_all();
                l.unlock();
                red.Gotova(b);
            }
        });
    for (int k = 0; k < N; ++k)
        ASSERT_TRUE(red.Predaj([&](TBroj& b) { b.Ulaz = k; }));
    red.ZavrsiUlaz();
    std::vector<int> zapisano;
    for (;;) {
        const auto [od, broj] = red.Gotove();
        if (broj == 0) break;
        for (std::size_t k = od; k < od + broj; ++k)
            zapisano.push_back(red.Na(k).Izlaz);
        red.Oslobodi(broj, [](TBroj& b) { b = TBroj{}; });
    }
    for (std::thread& t : radnici)
        t.join();
    EXPECT_EQ(redoslijedRada, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(zapisano, (std::vector<int>{0, 10, 20, 30, 40, 50}));
}

// The producer never runs more than the ring ahead of the writer: with two
// places and a writer that has freed nothing, the third item waits.
TEST(RedPoslova, ProizvodjacCekaDokPisacNeOslobodi) {
    TRedPoslova<TBroj> red(2, {});
    std::atomic<int> predano{0};
    std::thread proizvodjac([&] {
        for (int k = 0; k < 3; ++k) {
            red.Predaj([&](TBroj& b) { b.Ulaz = k; });
            ++predano;
        }
        red.ZavrsiUlaz();
    });
    std::thread radnik([&] {
        while (TBroj* b = red.Uzmi()) {
            b->Izlaz = b->Ulaz;
            red.Gotova(b);
        }
    });
    // Both places done and waiting for the writer: the third is not in.
    const auto [od, broj] = red.Gotove();
    EXPECT_EQ(od, 0u);
    ASSERT_GE(broj, 1u);
    while (red.Predano() < 2)
        std::this_thread::yield();
    EXPECT_EQ(red.Predano(), 2u);
    EXPECT_LE(predano.load(), 2);
    red.Oslobodi(1, [](TBroj&) {});
    std::vector<int> ostalo;
    for (;;) {
        const auto [o, n] = red.Gotove();
        if (n == 0) break;
        for (std::size_t k = o; k < o + n; ++k)
            ostalo.push_back(red.Na(k).Izlaz);
        red.Oslobodi(n, [](TBroj&) {});
    }
    proizvodjac.join();
    radnik.join();
    EXPECT_EQ(ostalo, (std::vector<int>{1, 2}));
    EXPECT_EQ(red.Oslobodjeno(), 3u);
}

// A stop: the producer hands in nothing more, the item a worker has in hand
// is still written, an item no worker took is not.
TEST(RedPoslova, ZaustavljanjePiseSamoZapoceto) {
    std::atomic<bool> stani{false};
    TRedPoslova<TBroj> red(8, [&] { return stani.load(); });
    ASSERT_TRUE(red.Predaj([](TBroj& b) { b.Ulaz = 0; }));
    ASSERT_TRUE(red.Predaj([](TBroj& b) { b.Ulaz = 1; }));
    TBroj* uRadu = red.Uzmi();
    ASSERT_NE(uRadu, nullptr);
    EXPECT_EQ(uRadu->Ulaz, 0);
    stani = true;
    EXPECT_FALSE(red.Predaj([](TBroj& b) { b.Ulaz = 2; }));
    EXPECT_EQ(red.Uzmi(), nullptr); // item 1 is never taken
    uRadu->Izlaz = 7;
    red.Gotova(uRadu);
    const auto [od, broj] = red.Gotove();
    EXPECT_EQ(od, 0u);
    ASSERT_EQ(broj, 1u);
    EXPECT_EQ(red.Na(0).Izlaz, 7);
    red.Oslobodi(1, [](TBroj&) {});
    EXPECT_EQ(red.Gotove().second, 0u); // item 1 waits: not written
}

} // namespace
