#!/usr/bin/env python3
"""Writes a JSON Lines batch of continuous beams for nostrel-calc --serija:
N designs (default 10 000) of S spans (default 10) with varied lengths, loads,
series, profiles and end conditions, reproducible from the seed.
Usage: projekti.py [N] [S] [SEED] [SERIJA] > serija.jsonl  (SERIJA 0 IPE, 1 HEA, 2 HEB: all
designs of that series; default a mix)"""
import json
import random
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
s = int(sys.argv[2]) if len(sys.argv) > 2 else 10
r = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
zadana_serija = int(sys.argv[4]) if len(sys.argv) > 4 else None
izlaz = sys.stdout
for i in range(1, n + 1):
    polja = []
    for _ in range(s):
        polja.append({"L": round(r.uniform(3, 8), 2), "g": round(r.uniform(1, 8), 2),
                      "q": round(r.uniform(0, 5), 2), "s": round(r.uniform(0, 3), 2),
                      "w": round(r.uniform(-2, 1), 2)})
    serija = r.randrange(3) if zadana_serija is None else zadana_serija
    d = {"Projekt": "Hala", "Pozicija": "POZ %d" % i, "Polja": polja, "Serija": serija,
         "ProfilIdx": r.randrange(8, 17), "Celik": r.randrange(3),
         "LijeviUpet": r.random() < 0.3, "DesniUpet": r.random() < 0.3,
         "ProvjeriBTI": r.random() < 0.8, "Psi0Q": 0.7}
    izlaz.write(json.dumps(d, ensure_ascii=False, separators=(",", ":")) + "\n")
