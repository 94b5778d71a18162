#pragma once

#include "functions/conversion/conversion_options.h"
#include "media/codec_settings.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The conversion of every file of the file list, one encoder process per row on the executor.

// What a run made: per row of the file list the output now in place (empty: none), and whether it
// ran to its end. Complete once the function is no longer active.
struct ConversionOutcome {
    std::vector<QString> outputs;
    bool finished = false;
};

// The start button: refuses without a file list or with incomplete choices, asks, begins the
// function's run and starts the conversion. Per-file problems go to the status frame's log. After a
// complete run `whenFinished` runs (the form closes itself) and "Fertig!" is shown. nullptr when
// nothing was started; the outcome is filled while the run goes on.
std::shared_ptr<ConversionOutcome> beginConversion(const CodecSettings& settings, const ConversionOptions& options,
                                                   const std::function<void()>& whenFinished = {});
