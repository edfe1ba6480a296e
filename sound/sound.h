// Sounds and media files, played through SDL_mixer on SDL's audio output; the path goes to the
// decoder as a file name and is never part of a command.
//
// Each operation first looks for path as files/file_attributes.h does and does nothing when it is
// not found. Nothing is reported: when no audio output can be opened, or a file cannot be decoded,
// there is silence (never a default sound). The audio output opens at the first sound and stays
// open until the program ends. SDL picks the output (SDL_AUDIODRIVER chooses one, "dummy" or
// "disk" where there is no sound card).
#pragma once

#include "base/text.h"

namespace velkor {

// Starts a short sound (a WAV file) and returns while it plays. One such sound plays at a time: a
// new one replaces the one playing.
void PlayWave(const Text& path);

// Starts any media file the decoders know by its content (WAV, MIDI, MP3, Ogg Vorbis, FLAC, Opus,
// MOD, ...) and returns while it plays, streaming it from the file. One media file plays at a
// time: another one stops it, while the same path again lets it play on.
void MciPlayFile(const Text& path);

// Stops the media file that MciPlayFile started for the same path; any other is left playing.
void MciStopFile(const Text& path);

}  // namespace velkor
