#!/usr/bin/env python3
"""Batch throughput of nostrel-calc --serija into a file: 10 000 designs of ten
spans (projekti.py beside this script), as designs per second of the whole
command, with the processor time it took (user + system) and the cores it
used on average, so that a run on a machine shared with other work can be
read: --json, --json --puno, --odabir over HEB, and --json on one core for the
scaling. Usage: python3 bench/calc/serija.py [build/bin/nostrel-calc] [N]"""
import os
import subprocess
import sys
import tempfile
import time

program = sys.argv[1] if len(sys.argv) > 1 else "build/bin/nostrel-calc"
broj = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
ovdje = os.path.dirname(os.path.abspath(__file__))

with tempfile.TemporaryDirectory() as mapa:
    serija = os.path.join(mapa, "serija.jsonl")
    heb = os.path.join(mapa, "heb.jsonl")
    izlaz = os.path.join(mapa, "izlaz.jsonl")
    projekti = os.path.join(ovdje, "projekti.py")
    with open(serija, "w") as f:
        subprocess.run([sys.executable, projekti, str(broj), "10", "1"], stdout=f, check=True)
    with open(heb, "w") as f:
        subprocess.run([sys.executable, projekti, str(broj), "10", "1", "2"], stdout=f, check=True)
    jezgre = len(os.sched_getaffinity(0))
    print("%d nosača po 10 polja, %d jezgri, opterećenje stroja (1/5/15 min): %s"
          % (broj, jezgre, " ".join(open("/proc/loadavg").read().split()[:3])))

    def mjeri(opis, naredba):
        with open(izlaz, "wb") as f:
            pocetak = time.perf_counter()
            p = subprocess.Popen(naredba, stdout=f)
            _, status, upotreba = os.wait4(p.pid, 0)
            trajanje = time.perf_counter() - pocetak
        if os.waitstatus_to_exitcode(status) not in (0, 1):
            sys.exit("%s: izlazni kod %d" % (opis, os.waitstatus_to_exitcode(status)))
        cpu = upotreba.ru_utime + upotreba.ru_stime
        print("%-28s %7.0f ms  %7.0f nosača/s  %6.1f µs procesora po nosaču  %4.1f jezgri  izlaz %d MiB"
              % (opis, trajanje * 1000, broj / trajanje, cpu / broj * 1e6, cpu / trajanje,
                 os.path.getsize(izlaz) // 1048576))
        return trajanje

    sve = mjeri("--json (%d niti)" % jezgre, [program, "--serija", serija, "--json"])
    mjeri("--json --puno (%d niti)" % jezgre, [program, "--serija", serija, "--json", "--puno"])
    mjeri("--odabir HEB --json (%d niti)" % jezgre, [program, "--serija", heb, "--odabir", "--json"])
    jedna = mjeri("--json (1 nit)", ["taskset", "-c", str(min(os.sched_getaffinity(0))), program,
                                    "--serija", serija, "--json"])
    print("ubrzanje 1 -> %d niti: %.1fx" % (jezgre, jedna / sve))
