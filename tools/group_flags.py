#!/usr/bin/env python3
"""Works out the obtainable flags of the egg-group table (src/breeding/GroupTable.inc).

Obtainable in a game group means a player of that group alone can own the Pokemon:

  Ruby/Sapphire/Emerald and Fire Red/Leaf Green
    - wild encounters of encounters.csv, without Altering Cave's event tables b to i,
      and its gift and gift-egg rows;
    - the gifts, in-game trades and fixed encounters that encounters.csv lacks (FIXED below);
    - then, until nothing changes, evolution and breeding inside the group.
  Pokemon Colosseum
    - the Shadow Pokemon of colosseum_shadow.csv and the game's gifts (FIXED below);
    - then what they evolve or breed into once traded to a Game Boy Advance game, which is
      what the window's Colosseum note promises.

Breeding gives the lowest stage of the family: Azurill and Wynaut need their incense, which
every group has (Lost Cave holds both in Fire Red/Leaf Green); a Nidoran-F or Illumise mother
also gives Nidoran-M or Volbeat. A Pokemon breeds when its egg group is not Undiscovered and a
partner is obtainable: one of the other gender of its own egg group, or a Ditto (a genderless
Pokemon only with a Ditto). Colosseum Pokemon breed in a GBA game, where a Ditto is at hand.
Fire Red/Leaf Green have no clock, so Eevee cannot become Espeon or Umbreon there.

The table's counts (per egg group and game, and the eight flag patterns) cannot all be met by
the real flags, so the written flags depart from them. This script chooses the departures with
an exact integer program (cbc, from Debian's coinor-cbc):
  - every count of the table holds, and its telling rows keep their flags;
  - no Pokemon is flagged in a game where the Pokemon it evolves from is not, unless the real
    flags are so;
  - the number of table rows whose flags are not all the real ones is the fewest; among such
    answers, the fewest Pokemon flagged in a game where what they evolve into is not (unless
    the real flags are so), and then the fewest Pokemon and game pairs whose flag is not real.

  tools/group_flags.py            solve, write tools/group_flags.txt and the flags of GroupTable.inc
  tools/group_flags.py --check    solve and fail unless both files already hold that answer
  tools/group_flags.py --real     print the real flags only

The reference folder is ../shared/reference beside the work tree, or REFERENCE=DIR.
"""
import csv
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
REFERENCE = os.environ.get("REFERENCE", os.path.join(ROOT, "..", "shared", "reference"))
TABLE = os.path.join(ROOT, "src", "breeding", "GroupTable.inc")
EXPECTED = os.path.join(HERE, "group_flags.txt")

GAMES = ("RSE", "Colosseum", "FRLG")  # the order of the table's flag fields 3, 4 and 5

# Pre-evolutions within dex 1-386 (the veekun pokedex data's evolves_from_species_id; the
# Gen-4 babies Happiny, Mime Jr., Bonsly, Munchlax, Mantyke, Budew and Chingling left out).
EVOLVES_FROM = {
    2: 1, 3: 2, 5: 4, 6: 5, 8: 7, 9: 8, 11: 10, 12: 11, 14: 13, 15: 14, 17: 16, 18: 17,
    20: 19, 22: 21, 24: 23, 25: 172, 26: 25, 28: 27, 30: 29, 31: 30, 33: 32, 34: 33,
    35: 173, 36: 35, 38: 37, 39: 174, 40: 39, 42: 41, 44: 43, 45: 44, 47: 46, 49: 48,
    51: 50, 53: 52, 55: 54, 57: 56, 59: 58, 61: 60, 62: 61, 64: 63, 65: 64, 67: 66,
    68: 67, 70: 69, 71: 70, 73: 72, 75: 74, 76: 75, 78: 77, 80: 79, 82: 81, 85: 84,
    87: 86, 89: 88, 91: 90, 93: 92, 94: 93, 97: 96, 99: 98, 101: 100, 103: 102,
    105: 104, 106: 236, 107: 236, 110: 109, 112: 111, 117: 116, 119: 118, 121: 120,
    124: 238, 125: 239, 126: 240, 130: 129, 134: 133, 135: 133, 136: 133, 139: 138,
    141: 140, 148: 147, 149: 148, 153: 152, 154: 153, 156: 155, 157: 156, 159: 158,
    160: 159, 162: 161, 164: 163, 166: 165, 168: 167, 169: 42, 171: 170, 176: 175,
    178: 177, 180: 179, 181: 180, 182: 44, 183: 298, 184: 183, 186: 61, 188: 187,
    189: 188, 192: 191, 195: 194, 196: 133, 197: 133, 199: 79, 202: 360, 205: 204,
    208: 95, 210: 209, 212: 123, 217: 216, 219: 218, 221: 220, 224: 223, 229: 228,
    230: 117, 232: 231, 233: 137, 237: 236, 242: 113, 247: 246, 248: 247, 253: 252,
    254: 253, 256: 255, 257: 256, 259: 258, 260: 259, 262: 261, 264: 263, 266: 265,
    267: 266, 268: 265, 269: 268, 271: 270, 272: 271, 274: 273, 275: 274, 277: 276,
    279: 278, 281: 280, 282: 281, 284: 283, 286: 285, 288: 287, 289: 288, 291: 290,
    292: 290, 294: 293, 295: 294, 297: 296, 301: 300, 305: 304, 306: 305, 308: 307,
    310: 309, 317: 316, 319: 318, 321: 320, 323: 322, 326: 325, 329: 328, 330: 329,
    332: 331, 334: 333, 340: 339, 342: 341, 344: 343, 346: 345, 348: 347, 350: 349,
    354: 353, 356: 355, 362: 361, 364: 363, 365: 364, 367: 366, 368: 366, 372: 371,
    373: 372, 375: 374, 376: 375,
}

# Babies that hatch only when a parent holds an incense, and the incense-free egg otherwise.
INCENSE_BABIES = {298: 183, 360: 202}  # Azurill (Sea Incense) -> Marill, Wynaut (Lax Incense) -> Wobbuffet

# Evolutions a group cannot perform: Fire Red/Leaf Green have no clock for Espeon and Umbreon.
BARRED_EVOLUTIONS = {"FRLG": {196, 197}}

# What encounters.csv does not hold. Ruby/Sapphire/Emerald: Feebas (six water tiles of
# Route 119, missing from the veekun data), Kecleon, the Electrode of the
# villains' hideouts, Emerald's Sudowoodo, the Hoenn legendaries and the roaming Latias and
# Latios, the Root and Claw Fossils, and Emerald's in-game trades (Seedot, Plusle, Horsea,
# Meowth). Fire Red/Leaf Green: Snorlax, the Power Plant's Electrode and Zapdos, Articuno,
# Moltres, Mewtwo, the fossils and Old Amber, the Game Corner prizes (Scyther in Fire Red,
# Pinsir in Leaf Green), the roaming Raikou, Entei and Suicune, and the nine in-game trades.
# Colosseum: the starters Espeon and Umbreon, Duking's Plusle and Mt. Battle's Ho-Oh.
FIXED = {
    "RSE": [349, 352, 101, 185, 377, 378, 379, 380, 381, 382, 383, 384, 345, 347, 273, 311, 116, 52],
    "FRLG": [143, 101, 144, 145, 146, 150, 138, 140, 142, 63, 35, 147, 123, 127, 137, 243, 244, 245,
             122, 124, 29, 32, 83, 30, 33, 108, 114, 86],
    "Colosseum": [196, 197, 311, 250],
}

VERSIONS = {"ruby": "RSE", "sapphire": "RSE", "emerald": "RSE", "firered": "FRLG", "leafgreen": "FRLG"}
DITTO = 132
UNDISCOVERED = "no-eggs"


def read_csv(name):
    with open(os.path.join(REFERENCE, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def species():
    rows = {}
    for row in read_csv("species.csv"):
        groups = {row["egg_group_1"]} | ({row["egg_group_2"]} if row["egg_group_2"] else set())
        rows[int(row["dex"])] = {"groups": groups, "gender": int(row["gender_rate"])}
    return rows


def first_found():
    found = {game: set() for game in GAMES}
    for row in read_csv("encounters.csv"):
        if row["location_identifier"].endswith("altering-cave") and row["area_identifier"] != "a":
            continue  # the distribution event's tables
        found[VERSIONS[row["version"]]].add(int(row["dex"]))
    for row in read_csv("colosseum_shadow.csv"):
        found["Colosseum"].add(int(row["dex"]))
    for game, dexes in FIXED.items():
        found[game] |= set(dexes)
    return found


def egg_of(dex):
    while dex in EVOLVES_FROM:
        dex = EVOLVES_FROM[dex]
    return dex


def close(game, have, sp):
    evolutions = defaultdict(set)
    for evo, pre in EVOLVES_FROM.items():
        evolutions[pre].add(evo)
    barred = BARRED_EVOLUTIONS.get(game, set())
    have = set(have)
    while True:
        new = set()
        for dex in have:
            new |= evolutions[dex] - barred
            info = sp[dex]
            if UNDISCOVERED in info["groups"] or dex == DITTO:
                continue
            ditto = DITTO in have or game == "Colosseum"
            if info["gender"] == -1:
                partner = ditto
            elif 0 < info["gender"] < 8:
                partner = True
            else:
                wanted = (lambda g: g != 0 and g != -1) if info["gender"] == 0 else (lambda g: 0 <= g < 8)
                partner = ditto or any(sp[o]["groups"] & info["groups"] and wanted(sp[o]["gender"]) for o in have)
            if not partner:
                continue
            egg = egg_of(dex)
            new.add(egg)
            if egg in INCENSE_BABIES:
                new.add(INCENSE_BABIES[egg])
            if egg == 29 and info["gender"] != 0:
                new.add(32)  # a Nidoran-F mother's eggs are of both kinds
            if egg == 314:
                new.add(313)  # and so are an Illumise mother's
        if new <= have:
            return have
        have |= new


def real_flags():
    sp = species()
    found = first_found()
    return {game: close(game, found[game], sp) for game in GAMES}


def read_table():
    """The table's rows as (dex, name, group, flags) in file order, with the file's lines."""
    with open(TABLE, encoding="utf-8") as f:
        lines = f.read().splitlines()
    rows = []
    for line in lines:
        if line.startswith("//"):
            continue
        fields = line.strip().rstrip(",").strip('"').split(" ")
        rows.append((int(fields[0]), fields[1], fields[2], tuple(int(v) for v in fields[3:6])))
    return lines, rows


# The table's counts: rows per egg group obtainable in each game, in the order RSE, FRLG, Colosseum.
GROUP_COUNTS = {
    "01": (16, 18, 9), "02": (16, 19, 11), "03": (14, 17, 7), "04": (16, 15, 3), "05": (6, 5, 1),
    "06": (18, 11, 3), "07": (49, 47, 28), "08": (29, 33, 9), "09": (14, 7, 3), "10": (10, 9, 0),
    "11": (15, 27, 13), "12": (17, 14, 7), "13": (15, 14, 2), "14": (14, 8, 1), "15": (0, 1, 0),
    "XX": (14, 21, 7),
}
# Pokemon per flag pattern (RSE, Colosseum, FRLG).
PATTERNS = {(1, 0, 0): 126, (0, 0, 1): 115, (1, 0, 1): 60, (0, 1, 0): 33, (0, 1, 1): 33,
            (1, 1, 0): 11, (1, 1, 1): 4, (0, 0, 0): 1}
# Telling rows whose flags are given.
FIXED_PATTERNS = {1: (0, 0, 1), 132: (0, 0, 1), 385: (1, 1, 0), 251: (0, 0, 0), 101: (1, 0, 1)}
# The Pokemon of both group 01 and group 11 and the ones among them each game must list.
BOTH_01_11 = {"FRLG": {1, 2, 3}, "RSE": {357}}
# Pokemon found in Fire Red/Leaf Green only in Altering Cave's event tables: never flagged there.
NEVER = {("FRLG", 216), ("FRLG", 205)}
# One Pokemon of each egg group and way of being found, shown with its real flags.
KEEP_REAL = {10, 16, 19, 35, 63, 72, 74, 92, 129, 143, 147, 196, 222, 260, 243, 311, 351}


def solve(rows, real):
    dexes = sorted({r[0] for r in rows})
    weight = defaultdict(int)
    groups = defaultdict(list)
    for dex, _, group, _ in rows:
        weight[dex] += 1
        groups[group].append(dex)
    gi = {g: i for i, g in enumerate(GAMES)}
    pats = sorted(PATTERNS)
    var = lambda d, p: "z_%d_%d%d%d" % ((d,) + p)
    flag = lambda d, g: " + ".join(var(d, p) for p in pats if p[gi[g]])
    is_real = lambda d, g: d in real[g]

    # First the fewest table rows that depart, then the fewest Pokemon listed without what
    # they evolve into, then the fewest departing Pokemon and game pairs.
    ROW, UNEVOLVED, PAIR = 1000000, 1000, 1
    cost = ["%d %s" % (ROW * weight[d] * any(p[gi[g]] != is_real(d, g) for g in GAMES)
                       + PAIR * sum(p[gi[g]] != is_real(d, g) for g in GAMES), var(d, p))
            for d in dexes for p in pats]
    slack = []
    constraints = []
    n = 0

    def add(expr):
        nonlocal n
        n += 1
        constraints.append(" c%d: %s" % (n, expr))

    for d in dexes:
        add(" + ".join(var(d, p) for p in pats) + " = 1")
    for p, count in PATTERNS.items():
        add(" + ".join(var(d, p) for d in dexes) + " = %d" % count)
    for group, counts in GROUP_COUNTS.items():
        for game, count in zip(("RSE", "FRLG", "Colosseum"), counts):
            add(" + ".join(flag(d, game) for d in groups[group]) + " = %d" % count)
    for d, p in FIXED_PATTERNS.items():
        add("%s = 1" % var(d, p))
    both = sorted(set(groups["01"]) & set(groups["11"]))
    for game, listed in BOTH_01_11.items():
        for d in both:
            add("%s = %d" % (flag(d, game), d in listed))
    for game, d in NEVER:
        add("%s = 0" % flag(d, game))
    for d in KEEP_REAL:
        add("%s = 1" % var(d, tuple(int(is_real(d, g)) for g in GAMES)))
    in_table = set(dexes)
    for evo, pre in EVOLVES_FROM.items():
        if evo not in in_table or pre not in in_table:
            continue
        for g in GAMES:
            pre_terms = " - ".join(var(pre, p) for p in pats if p[gi[g]])
            evo_terms = " - ".join(var(evo, p) for p in pats if p[gi[g]])
            # Never an evolution without what it evolves from, unless the games really are so;
            # and, as far as the counts allow, never a Pokemon without what it evolves into.
            if not (is_real(evo, g) and not is_real(pre, g)):
                add("%s - %s <= 0" % (flag(evo, g), pre_terms))
            if not (is_real(pre, g) and not is_real(evo, g)):
                s_var = "u_%d_%d_%s" % (pre, evo, g)
                slack.append(s_var)
                cost.append("%d %s" % (UNEVOLVED, s_var))
                add("%s - %s - %s <= 0" % (flag(pre, g), evo_terms, s_var))
    out = ["Minimize", " dep: " + " + ".join(cost), "Subject To"] + constraints
    out.append("Binary")
    out += [" " + var(d, p) for d in dexes for p in pats] + [" " + v for v in slack]
    out.append("End")

    with tempfile.TemporaryDirectory() as tmp:
        lp, sol = os.path.join(tmp, "flags.lp"), os.path.join(tmp, "flags.txt")
        with open(lp, "w") as f:
            f.write("\n".join(out) + "\n")
        subprocess.run(["cbc", lp, "solve", "solu", sol], check=True, stdout=subprocess.DEVNULL)
        with open(sol) as f:
            report = f.read()
    if not report.startswith("Optimal"):
        sys.exit("no optimal assignment:\n" + report[:400])
    chosen = {}
    # the column lines of cbc's solution: "index name value reduced-cost"
    for m in re.finditer(r"^\s*\d+\s+(z_(\d+)_(\d)(\d)(\d))\s+(\d+)", report, re.M):
        if m.group(6) == "1":
            chosen[int(m.group(2))] = tuple(int(m.group(i)) for i in (3, 4, 5))
    if sorted(chosen) != dexes:
        sys.exit("the solver's report could not be read")
    return chosen


def departures(rows, real, chosen):
    names = {r[0]: r[1] for r in rows}
    weight = defaultdict(int)
    for r in rows:
        weight[r[0]] += 1
    listed = []
    for d in sorted(chosen):
        for i, g in enumerate(GAMES):
            if chosen[d][i] != (d in real[g]):
                listed.append((d, names[d], g, int(d in real[g]), chosen[d][i], weight[d]))
    return listed


def departing_rows(dep):
    """Table rows with at least one flag that is not the real one."""
    return sum({d[0]: d[5] for d in dep}.values())


def expected_text(rows, real, chosen):
    names = {r[0]: r[1] for r in rows}
    out = ["# dex name RSE Colosseum FRLG: the flags the egg-group table holds (written by tools/group_flags.py)"]
    for d in sorted(chosen):
        out.append("%03d %s %s" % (d, names[d], " ".join("-1" if v else "0" for v in chosen[d])))
    return "\n".join(out) + "\n"


def table_text(lines, rows, chosen):
    new = [line for line in lines if line.startswith("//")]
    for line, (dex, name, group, _) in zip([l for l in lines if not l.startswith("//")], rows):
        flags = " ".join("-1" if v else "0" for v in chosen[dex])
        tail = "," if line.rstrip().endswith(",") else ""
        new.append('"%03d %s %s %s"%s' % (dex, name, group, flags, tail))
    return "\n".join(new) + "\n"


def main():
    real = real_flags()
    lines, rows = read_table()
    if "--real" in sys.argv:
        for dex, name, *_ in sorted({(r[0], r[1]) for r in rows}):
            print("%03d %s %s" % (dex, name, " ".join("-1" if dex in real[g] else "0" for g in GAMES)))
        return
    chosen = solve(rows, real)
    dep = departures(rows, real, chosen)
    expected = expected_text(rows, real, chosen)
    table = table_text(lines, rows, chosen)
    if "--check" in sys.argv:
        with open(EXPECTED, encoding="utf-8") as f:
            same_expected = f.read() == expected
        with open(TABLE, encoding="utf-8") as f:
            same_table = f.read() == table
        if not (same_expected and same_table):
            sys.exit("the flags differ from the solver's answer: run tools/group_flags.py")
        print("flags agree: %d departing rows" % departing_rows(dep))
        return
    with open(EXPECTED, "w", encoding="utf-8") as f:
        f.write(expected)
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(table)
    print("%d departing rows (%d Pokemon-game pairs):" % (departing_rows(dep), len(dep)))
    for d, name, game, was, written, w in dep:
        print("  %03d %s, %s: real %s, written %s%s" % (
            d, name, game, "-1" if was else "0", "-1" if written else "0", " (2 rows)" if w == 2 else ""))


if __name__ == "__main__":
    main()
