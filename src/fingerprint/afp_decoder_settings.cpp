/*
 * Enables pictures and selects built-in decoding first. Only when the external decoder is switched
 * on and has a non-empty command does it choose pipe or file mode and copy the command, pipe
 * output parameter and output folder; otherwise the decoder's earlier external settings stay as
 * they were.
 */
#include "fingerprint/afp_decoder_settings.h"

#include "fingerprint/afp_decoder.h"
#include "media/codec_settings.h"

void configureAfpDecoder(TAFPDecoder& decoder, const CodecSettings& codecs)
{
    decoder.setImagesEnabled(true);
    decoder.setDecodertype(dtACM);
    if (!codecs.ExtDecoderVerwenden || codecs.ExtDecoderCMD.isEmpty())
        return;
    decoder.setDecodertype(codecs.ExtDecoderPipeModus ? dtExtPipe : dtExtFile);
    decoder.setExtDecodercmd(codecs.ExtDecoderCMD);
    decoder.setExtDecoderPipeOutParam(codecs.ExtDecoderPipeoutParam);
    decoder.setTempDir(codecs.ExtDecoderTempDir);
}
