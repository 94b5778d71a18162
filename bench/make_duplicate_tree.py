#!/usr/bin/python3
"""Generates a tree for the exact-copy benchmark and tests: unique files, copies, hard links,
same-size decoys (other content) and same-head decoys (only the end differs).

    make_duplicate_tree.py DIR FILES MEAN_KB [SEED]
"""
import os
import random
import sys


def main():
    root, count, mean_kb = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    folders = [os.path.join(root, "artist%03d" % i, "album%d" % (i % 7)) for i in range(max(1, count // 100))]
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
    made = []

    def place(data, kind):
        path = os.path.join(rng.choice(folders), "%s%06d.mp3" % (kind, len(made)))
        with open(path, "wb") as f:
            f.write(data)
        made.append((path, data))

    uniques = int(count * 0.6)
    for _ in range(uniques):
        size = max(1, int(rng.uniform(0.4, 1.6) * mean_kb * 1024))
        place(os.urandom(size), "u")
    while len(made) < count:
        source_path, source = made[rng.randrange(uniques)]
        pick = rng.random()
        if pick < 0.35:
            place(source, "c")                                    # a copy
        elif pick < 0.55:
            place(os.urandom(len(source)), "s")                   # same size, other content
        elif pick < 0.9:
            tail = min(4096, len(source))
            place(source[:-tail] + os.urandom(tail), "h")         # same head, other end
        else:
            link = os.path.join(os.path.dirname(source_path), "l%06d.mp3" % len(made))
            os.link(source_path, link)                            # the same file under a second name
            made.append((link, source))
    print("generated %d files in %s" % (len(made), root))


main()
