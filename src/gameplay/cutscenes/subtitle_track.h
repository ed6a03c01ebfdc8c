// The timeline cut scenes' dialogue: a track of subtitle clips, each one line, mixed into one text that shows
// the line playing and fades with it. It sits on the timeline's clip tracks, which hand the mixer every clip
// with its weight in each frame.
//
//     auto& subtitles = canvas.Add<SubtitleTrack>();
//     subtitles.Binding = line.Get<Text>();
//     subtitles.CreateTrackMixer(director.Script, {{1, 4, "They are here."}, {4, 7, "Then we go."}});
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/sequence/timeline/clip_track.h"

class Text;
class Timeline;

// What one clip holds while it plays: its line.
struct SubtitleBehaviour {
    std::string subtitleText;
};

// One line of a timeline, from `from` to `to` seconds.
struct SubtitleClip {
    float from;
    float to;
    std::string subtitleText;

    TimelineClip<SubtitleBehaviour> CreatePlayable() const { return {from, to, {subtitleText}}; }
};

// Each frame, the line of the last clip that has any weight, in white as opaque as that weight; between
// clips nothing at all.
class SubtitleTrackMixer {
public:
    static void ProcessFrame(const TimelineClips<SubtitleBehaviour>& inputs, Text* playerData);
};

// On the subtitle canvas; binds its text.
class SubtitleTrack : public Component {
public:
    Ref<Text> Binding;

    // Puts the clips on `timeline`, in order of time, mixed into `Binding`.
    void CreateTrackMixer(Timeline& timeline, const std::vector<SubtitleClip>& clips);
    void Mix(const TimelineClips<SubtitleBehaviour>& inputs);
};
