#pragma once

class TAFPDecoder;
struct CodecSettings;

// A decoder set up as the fingerprint searches use it: pictures on, the external decoder when one
// is configured (switched on and with a command), else the built-in decoding.
void configureAfpDecoder(TAFPDecoder& decoder, const CodecSettings& codecs);
