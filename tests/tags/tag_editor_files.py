#!/usr/bin/python3
"""Files tagged by mutagen for the tag editor, and what mutagen reads in them.

  tag_editor_files.py make DIR   writes v23.mp3 and v24.mp3 (ID3v2.3 and 2.4 tags) and a.flac, each with
                                 many frames or comments and a picture, and neu.png, a picture to add
  tag_editor_files.py dump FILE  JSON: "frames" {mutagen's key: text; pictures as type, MIME type,
                                 description and sha256 of the data}, "audio" the md5 of the audio
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

from mutagen.flac import FLAC, Picture
from mutagen.id3 import (APIC, COMM, ID3, POPM, PRIV, TALB, TCOM, TCON, TDRC, TIT2, TPE1, TPE2, TRCK, TXXX, USLT,
                         WXXX)

# The pictures are made as for the tag command tests (real PNGs by ffmpeg); no bytecode beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tag_edit_files import picture  # noqa: E402


def make(folder):
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "3", "pinknoise"], check=True)
        for version in (3, 4):
            path = os.path.join(folder, "v2%d.mp3" % version)
            subprocess.run(["lame", "--quiet", "-V4", wav, path], check=True)
            tag = ID3()
            tag.add(TIT2(encoding=3, text="Alter Titel"))
            tag.add(TPE1(encoding=3, text="Alte Band"))
            tag.add(TALB(encoding=3, text="Album Ä"))
            tag.add(TPE2(encoding=3, text="Album-Künstler"))
            tag.add(TCON(encoding=3, text="Rock"))
            tag.add(TRCK(encoding=3, text="3/12"))
            tag.add(TDRC(encoding=3, text="2001-05-03"))
            tag.add(TCOM(encoding=3, text="Komponist"))
            tag.add(COMM(encoding=3, lang="deu", desc="", text="Kommentar"))
            tag.add(COMM(encoding=0, lang="eng", desc="iTunNORM", text=" 0000000A"))
            tag.add(TXXX(encoding=3, desc="Quelle", text="CD"))
            tag.add(USLT(encoding=3, lang="deu", desc="", text="Erste Zeile\nZweite Zeile"))
            tag.add(WXXX(encoding=3, desc="Shop", url="http://shop.example"))
            tag.add(POPM(email="rating@winamp.com", rating=196, count=12))
            tag.add(PRIV(owner="example.org", data=b"\x01\x02\x03"))
            tag.add(APIC(encoding=3, mime="image/png", type=3, desc="Vorne", data=picture("png", "40x30")))
            tag.save(path, v1=0, v2_version=version)
        flac = os.path.join(folder, "a.flac")
        subprocess.run(["flac", "-s", "-f", wav, "-o", flac], check=True)
        tags = FLAC(flac)
        for key, value in [("TITLE", "Alter Titel"), ("ARTIST", "Alte Band"), ("ALBUM", "Album Ä"),
                           ("ALBUMARTIST", "Album-Künstler"), ("GENRE", "Rock"), ("TRACKNUMBER", "3/12"),
                           ("DATE", "2001-05-03"), ("COMMENT", "Kommentar"), ("QUELLE", "CD"),
                           ("LYRICS", "Erste Zeile\nZweite Zeile")]:
            tags[key] = value
        front = Picture()
        front.type, front.mime, front.desc, front.data = 3, "image/png", "Vorne", picture("png", "40x30")
        tags.add_picture(front)
        tags.save()
    with open(os.path.join(folder, "neu.png"), "wb") as f:
        f.write(picture("png", "32x24"))


def digest(data):
    return hashlib.sha256(data).hexdigest()


def dump(path):
    frames = {}
    if path.endswith(".flac"):
        tags = FLAC(path)
        for key, value in tags.tags:
            frames.setdefault(key.upper(), []).append(value)
        for k, p in enumerate(tags.pictures):
            frames["PICTURE %d" % k] = "%d %s %s %s" % (p.type, p.mime, p.desc, digest(p.data))
        decoded = subprocess.run(["flac", "-d", "-c", "-s", path], check=True, capture_output=True).stdout
        audio = hashlib.md5(decoded).hexdigest() + " " + "%032x" % tags.info.md5_signature
    else:
        for key, frame in ID3(path, translate=False).items():
            if isinstance(frame, APIC):
                frames[key] = "%d %s %s %s" % (frame.type, frame.mime, frame.desc, digest(frame.data))
            else:
                frames[key] = repr(frame)
        audio = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-map", "0:a", "-c", "copy", "-f", "md5", "-"],
                               check=True, capture_output=True, text=True).stdout.strip()
    print(json.dumps({"frames": frames, "audio": audio}))


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    elif sys.argv[1] == "dump":
        dump(sys.argv[2])
