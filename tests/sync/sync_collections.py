#!/usr/bin/python3
"""Two music collections for the synchronisation, and what mutagen reads from them.

  sync_collections.py make ROOT     writes ROOT/one and ROOT/two (lame for the audio, mutagen for the tags)
  sync_collections.py texts DIR     one line per tagged file below DIR: path TAB artist+title as mutagen reads them
"""
import os
import subprocess
import sys
import tempfile

import mutagen
from mutagen.id3 import ID3, TIT2, TPE1

# (collection, relative path, artist, title): shared songs in both, re-tagged ones (case, typo), unique ones,
# untagged ones named by their file name.
FILES = [
    ("one", "Pop/Madonna/holiday.mp3", "Madonna", "Holiday"),
    ("two", "Musik/Madonna - Holiday.mp3", "MADONNA", "holiday"),
    ("one", "Pop/Nena/luftballons.mp3", "Nena", "99 Luftballons"),
    ("two", "Musik/nena.mp3", "Nena", "99 Luftballons"),
    ("one", "Rock/Queen/innuendo.mp3", "Queen", "Innuendo"),
    ("two", "Musik/Queen/innuendo.mp3", "Queen", "Inuendo"),
    ("one", "Rock/song1.mp3", "Artist Song", "Part 1"),
    ("two", "Musik/song2.mp3", "Artist Song", "Part 2"),
    ("one", "Pop/abba.mp3", "ABBA", "Waterloo"),
    ("two", "Musik/Kraftwerk/autobahn.mp3", "Kraftwerk", "Autobahn"),
    ("two", "Musik/Kraftwerk/radio.mp3", "Kraftwerk", "Radioaktivität"),
    ("two", "Musik/Beatles - Help.mp3", "", ""),
    ("one", "Pop/Beatles - Yesterday.mp3", "", ""),
]


def make(root):
    with tempfile.TemporaryDirectory() as work:
        wav, mp3 = os.path.join(work, "s.wav"), os.path.join(work, "s.mp3")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "1", "sine", "440"],
                       check=True)
        subprocess.run(["lame", "--quiet", "-b", "64", wav, mp3], check=True)
        audio = open(mp3, "rb").read()
    for number, (collection, relative, artist, title) in enumerate(FILES):
        path = os.path.join(root, collection, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(audio + bytes([number]) * (100 + number))  # every file its own content
        if artist or title:
            tags = ID3()
            tags.add(TPE1(encoding=3, text=artist))
            tags.add(TIT2(encoding=3, text=title))
            tags.save(path)


def texts(folder):
    for base, _, names in os.walk(folder):
        for name in sorted(names):
            path = os.path.join(base, name)
            f = mutagen.File(path, easy=True)
            if f is None or f.tags is None:
                continue
            text = " ".join(x for x in [(f.get("artist") or [""])[0], (f.get("title") or [""])[0]] if x)
            print(path + "\t" + text)


if __name__ == "__main__":
    {"make": make, "texts": texts}[sys.argv[1]](sys.argv[2])
