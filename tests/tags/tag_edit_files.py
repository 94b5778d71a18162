#!/usr/bin/python3
"""MP3 files tagged by mutagen, eyeD3 and lame, and what independent readers see in them.

  tag_edit_files.py make DIR     writes the files into DIR (lame for audio and lame's own tags, mutagen
                                 and eyeD3 for the others), each with pictures and frames no field maps
  tag_edit_files.py dump FILE    JSON: "frames" {mutagen hash key: text, or sha256 of a picture with its
                                 type and MIME type}, "v1" {field: text} from the raw last 128 bytes,
                                 "eyed3" {title, artist, album}, "audio" the md5 of the audio stream
  tag_edit_files.py apic FILE N OUT  writes the data of the N-th picture as mutagen reads it to OUT
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile

import eyed3
from mutagen.id3 import APIC, COMM, ID3, TALB, TCOM, TDRC, TIT2, TPE1, TRCK, TXXX

eyed3.log.setLevel("ERROR")


def audio(path, extra=()):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "2", "sine", "440"],
                       check=True)
        subprocess.run(["lame", "--quiet", *extra, wav, path], check=True)


def picture(kind, size):
    """A real picture (the export decodes it), made by ffmpeg."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "p." + kind)
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=%s" % size, "-frames:v", "1", path],
                       check=True)
        with open(path, "rb") as f:
            return f.read()


def make(folder):
    os.makedirs(folder, exist_ok=True)
    first = os.path.join(folder, "01 - Song A.mp3")
    audio(first)
    tag = ID3()
    tag.add(TIT2(encoding=3, text="Old A"))
    tag.add(TPE1(encoding=3, text="Artist A"))
    tag.add(TALB(encoding=3, text="Album A"))
    tag.add(TDRC(encoding=3, text="2001"))
    tag.add(TCOM(encoding=3, text="Composer Ä"))
    tag.add(TXXX(encoding=3, desc="mood", text="calm"))
    tag.add(COMM(encoding=3, lang="eng", desc="", text="a note"))
    tag.add(APIC(encoding=3, mime="image/jpeg", type=3, desc="front", data=picture("jpg", "640x480")))
    tag.add(APIC(encoding=3, mime="image/png", type=10, desc="band", data=picture("png", "64x48")))
    tag.save(first, v1=2, v2_version=4)

    second = os.path.join(folder, "02 - Song B.mp3")
    audio(second)
    with tempfile.TemporaryDirectory() as tmp:
        cover = os.path.join(tmp, "cover.jpg")
        with open(cover, "wb") as f:
            f.write(picture("jpg", "120x90"))
        subprocess.run(["eyeD3", "--quiet", "-t", "Old B", "-a", "Artist B", "-A", "Album B", "--composer", "Comp B",
                        "--add-image", cover + ":FRONT_COVER", "--to-v2.3", second], check=True,
                       stdout=subprocess.DEVNULL)

    third = os.path.join(folder, "03 - Song C.mp3")
    audio(third, ["--add-id3v2", "--tt", "Old C", "--ta", "Artist C", "--tl", "Album C", "--ty", "1999",
                  "--tc", "lame comment"])


def v1(path):
    with open(path, "rb") as f:
        f.seek(-128, 2)
        raw = f.read(128)
    if raw[:3] != b"TAG":
        return {}
    text = lambda b: b.split(b"\0")[0].decode("latin-1").strip()
    return {"title": text(raw[3:33]), "artist": text(raw[33:63]), "album": text(raw[63:93]), "year": text(raw[93:97])}


def dump(path):
    frames = {}
    try:
        tag = ID3(path)
    except Exception:
        tag = {}
    for key in (tag.keys() if tag else []):
        frame = tag[key]
        if isinstance(frame, APIC):
            frames[key] = "%d %s %s" % (frame.type, frame.mime, hashlib.sha256(frame.data).hexdigest())
        else:
            frames[key] = str(frame)
    e = eyed3.load(path)
    t = e.tag if e else None
    seen = {"title": t.title if t else None, "artist": t.artist if t else None, "album": t.album if t else None}
    md5 = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-map", "0:a", "-c", "copy", "-f", "md5", "-"],
                         check=True, capture_output=True, text=True).stdout.strip()
    print(json.dumps({"frames": frames, "v1": v1(path), "eyed3": seen, "audio": md5}))


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    elif sys.argv[1] == "dump":
        dump(sys.argv[2])
    elif sys.argv[1] == "apic":
        with open(sys.argv[4], "wb") as out:
            out.write(ID3(sys.argv[2]).getall("APIC")[int(sys.argv[3])].data)
