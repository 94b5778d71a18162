#!/usr/bin/python3
"""The peer of names_from_tags_bench.sh: a mutagen loop that reads the same fields (the ID3v2 tag,
with the ID3v1 tag for what it lacks) and renames each file to "artist-title.ext" with os.rename,
never over an existing file.
    names_from_tags_peer.py FOLDER
"""
import os
import sys

from mutagen.id3 import ID3


def main():
    for folder, _, names in os.walk(sys.argv[1]):
        for name in names:
            path = os.path.join(folder, name)
            try:
                tags = ID3(path)
            except Exception:
                continue
            artist, title = (str(tags[frame].text[0]).strip() if frame in tags else "" for frame in ("TPE1", "TIT2"))
            if not artist or not title:
                continue
            target = os.path.join(folder, "%s-%s%s" % (artist, title, os.path.splitext(name)[1]))
            if target != path and not os.path.exists(target):
                os.rename(path, target)


if __name__ == "__main__":
    main()
