#!/usr/bin/python3
"""The peer of inventory_create_bench.sh: a mutagen loop that prints, for every file, its path, artist
and title as one text, and its size.
    inventory_create_peer.py FOLDER
"""
import os
import sys

import mutagen


def main():
    for folder, _, names in os.walk(sys.argv[1]):
        for name in names:
            path = os.path.join(folder, name)
            try:
                f = mutagen.File(path, easy=True)
            except Exception:
                f = None
            tags = f if f is not None and f.tags is not None else {}
            text = " ".join(x for x in [(tags.get("artist") or [""])[0], (tags.get("title") or [""])[0]] if x)
            print("%s\t%s\t%d" % (path, text or os.path.splitext(name)[0], os.path.getsize(path)))


if __name__ == "__main__":
    main()
