#include "files/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <string>

#include "files/file_attributes.h"
#include "files/file_system.h"

namespace velkor {
namespace {

constexpr int kWaveChannel = 0;
constexpr int kMixerDecoders =
    MIX_INIT_FLAC | MIX_INIT_MOD | MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MID | MIX_INIT_OPUS;

// The audio output and what plays on it: one wave on its channel and one streamed media file.
class Player {
public:
    static Player& Get()
    {
        static Player player;
        return player;
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    ~Player()
    {
        if (!open_)
            return;
        StopWave();
        StopMedia();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayWave(const std::string& path)
    {
        if (!Open())
            return;
        Mix_Chunk* wave = Mix_LoadWAV(path.c_str());
        if (!wave)
            return;
        StopWave();
        wave_ = wave;
        Mix_PlayChannel(kWaveChannel, wave_, 0);
    }

    void PlayMedia(const std::string& path)
    {
        if (!Open() || (media_ && mediaPath_ == path && Mix_PlayingMusic()))
            return;
        Mix_Music* media = Mix_LoadMUS(path.c_str());
        if (!media)
            return;
        StopMedia();
        media_ = media;
        mediaPath_ = path;
        Mix_PlayMusic(media_, 0);
    }

    void StopMedia(const std::string& path)
    {
        if (media_ && mediaPath_ == path)
            StopMedia();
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

    void StopWave()
    {
        Mix_HaltChannel(kWaveChannel);
        Mix_FreeChunk(wave_);
        wave_ = nullptr;
    }

    void StopMedia()
    {
        Mix_HaltMusic();
        Mix_FreeMusic(media_);
        media_ = nullptr;
        mediaPath_.clear();
    }

    bool open_ = false;
    Mix_Chunk* wave_ = nullptr;
    Mix_Music* media_ = nullptr;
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
