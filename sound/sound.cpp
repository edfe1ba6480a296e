#include "sound/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <optional>
#include <string>

#include "files/file_attributes.h"
#include "files/file_system.h"

namespace velkor {
namespace {

constexpr int kWaveChannel = 0;
constexpr int kMixerDecoders =
    MIX_INIT_FLAC | MIX_INIT_MOD | MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MID | MIX_INIT_OPUS;

// The SDL_mixer objects, each freed by its deleter; freeing a sound also stops it where it plays.
struct FreeWave {
    void operator()(Mix_Chunk* wave) const { Mix_FreeChunk(wave); }
};
struct FreeMedia {
    void operator()(Mix_Music* media) const { Mix_FreeMusic(media); }
};
using Wave = std::unique_ptr<Mix_Chunk, FreeWave>;
using Media = std::unique_ptr<Mix_Music, FreeMedia>;

// The audio output and what plays on it: one wave on its channel and one streamed media file.
// The player is made at the first sound and never destroyed, so no SDL call runs among the static
// destructors at exit, whatever their order, while SDL's audio thread may still be mixing what
// plays; the output closes with the process.
class Player {
public:
    static Player& Get()
    {
        static Player& player = *new Player;
        return player;
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void PlayWave(const std::string& path)
    {
        if (!Open())
            return;
        Wave wave(Mix_LoadWAV(path.c_str()));
        if (!wave)
            return;
        wave_ = std::move(wave);
        Mix_PlayChannel(kWaveChannel, wave_.get(), 0);
    }

    void PlayMedia(const std::string& path)
    {
        if (!Open() || (media_ && mediaPath_ == path && Mix_PlayingMusic()))
            return;
        Media media(Mix_LoadMUS(path.c_str()));
        if (!media)
            return;
        media_ = std::move(media);
        mediaPath_ = path;
        Mix_PlayMusic(media_.get(), 0);
    }

    void StopMedia(const std::string& path)
    {
        if (media_ && mediaPath_ == path) {
            media_.reset();
            mediaPath_.clear();
        }
    }

private:
    Player() = default;

    // Opens the audio output the first time; tries again at the next sound after a failure.
    bool Open()
    {
        if (open_)
            return true;
        // SDL must leave the program's own handling of Ctrl-C and termination alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(kMixerDecoders);  // a decoder that is missing only makes its files fail to load
        open_ = true;
        return true;
    }

    bool open_ = false;
    Wave wave_;
    Media media_;
    std::string mediaPath_;
};

// The native path of path when it is found.
std::optional<std::string> FoundPath(const Text& path)
{
    return FileExists(path) ? NativePath(path) : std::nullopt;
}

}  // namespace

void PlayWave(const Text& path)
{
    if (const auto native = FoundPath(path))
        Player::Get().PlayWave(*native);
}

void MciPlayFile(const Text& path)
{
    if (const auto native = FoundPath(path))
        Player::Get().PlayMedia(*native);
}

void MciStopFile(const Text& path)
{
    if (const auto native = FoundPath(path))
        Player::Get().StopMedia(*native);
}

}  // namespace velkor
