#pragma once

#include <QString>

// How a caller opens the tag editor and what it gets back. The field order and the numbers of the
// enums are the contract with the duplicate evaluation; keep them.

// What the editor does after loading the file.
enum Rtageditextautorunaktion : int {
    ia_ManLoad = 0,              // the user edits
    ia_AutoMergeRating = 1,      // raise the file's rating to i_wertung, add i_gruppen, save
    ia_AutoOverwriteRating = 2,  // set the rating, replace the file's groups by i_gruppen, save
};

// How the editor was left.
enum Rtageditextoutaktion : int {
    oa_Cancel = 0,
    oa_Prev = 1,
    oa_Next = 2,
    oa_Ok = 3,
    oa_AutoOk = 4,
};

struct RTagEditExt {
    Rtageditextautorunaktion i_aktion = ia_ManLoad;
    QString i_posinf;         // position text ("3 / 12"); empty hides it
    bool i_prevnext = false;  // "Vorherige" / "Nächste" enabled
    QString i_gruppen;        // groups the caller assigns, "/"-separated
    qint32 i_wertung = 0;     // rating the caller assigns, 1-5; 0 none
    Rtageditextoutaktion o_aktion = oa_Cancel;
    QString o_anzeigename;   // display name after editing
    QString o_gruppen;       // groups after editing, "/"-separated
    qint32 o_wertung = 0;    // rating after editing; 0 when switched off
    QString o_dateinameneu;  // new full path after a rename, else empty
    QString d_dbpath;        // folder of the fingerprint store, with trailing separator
    QString d_ininame;       // settings file whose "DECODER" section configures decoding
};
