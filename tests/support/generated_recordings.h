#pragma once

#include "media/wav_bytes.h"

#include <QByteArray>

#include <cmath>
#include <random>

// Short recordings made here for the content search: a melody of random notes with changing loudness
// and a little noise, as 16-bit mono PCM WAV. Each seed gives another melody.
inline QByteArray melodyWav(unsigned seed, int seconds = 30, double gain = 1.0, int rate = 8000)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> pitch(150, 1200);
    std::uniform_real_distribution<double> loudness(0.1, 0.9);
    std::normal_distribution<double> noise(0, 300);
    QByteArray data;
    const int noteLength = rate * 3 / 8;
    double frequency = pitch(random);
    double level = loudness(random);
    for (int i = 0; i < seconds * rate; ++i) {
        if (i % noteLength == 0) {
            frequency = pitch(random);
            level = loudness(random);
        }
        const double envelope = 1.0 - 0.7 * (i % noteLength) / noteLength;
        const double value =
            gain * (level * envelope * 20000 * std::sin(2 * M_PI * frequency * i / rate) + noise(random));
        data += le16(static_cast<quint16>(static_cast<qint16>(std::clamp(value, -32767.0, 32767.0))));
    }
    return riff(chunk("fmt ", format(1, 1, static_cast<quint32>(rate), 16)) + chunk("data", data));
}
