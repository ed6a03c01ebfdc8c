// Names a sound that the build baked from `assets/`. It is as cheap as a pointer, so rules keep and pass it
// by value; content sets it from a name:
//
//     manager.PickupSound = "coin";
#pragma once

#include <string>
#include <string_view>
#include <vector>

class WaveFile;

class AudioClip {
public:
    // No clip. Playing it does nothing.
    AudioClip() = default;
    // An unknown name is a logged error, and gives no clip.
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}

    // Every baked clip, by name.
    static std::vector<AudioClip> All();

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip& other) const { return file == other.file; }

    std::string_view Name() const { return name; }
    // Seconds at pitch 1.
    float Length() const;
    // The words of a voice line; empty for any other clip.
    std::string Caption() const;

    // For the sound system; there must be a clip.
    const WaveFile& File() const { return *file; }

private:
    std::string_view name;
    const WaveFile* file = nullptr;
};
