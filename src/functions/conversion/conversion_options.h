#pragma once

#include <QString>

// What the user chose in the conversion form (or on the command line).

// An encoder option: switched on, and the value handed to the encoder after the option's text.
struct EncoderOption {
    bool on = false;
    QString value;
};

struct ConversionOptions {
    QString format;            // the output format, a file extension
    bool nextToSource = true;  // write each output into its source's folder
    QString destpath;          // otherwise into this folder
    EncoderOption bitrate{.on = true};
    EncoderOption samplingrate;
    EncoderOption channels;
    EncoderOption framerate;
    EncoderOption resolution;
    EncoderOption offset;
    EncoderOption limit;
    EncoderOption userParameter;  // free parameters, added as they are
    int threads = 0;              // encoder processes at once; 0: one per processor
};
