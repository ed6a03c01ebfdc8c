/*
 * Turns a track's clips into timeline inputs once, then on each frame writes the playing line and
 * its weight into the bound text.
 */
#include "gameplay/cutscenes/subtitle_track.h"

#include "platform/sequence/timeline/timeline.h"
#include "platform/ui/text.h"

void SubtitleTrackMixer::ProcessFrame(const TimelineClips<SubtitleBehaviour>& inputs, Text* playerData) {
    if (!playerData) return;
    const std::string* line = nullptr;
    float weight = 0;
    for (const TimelineClip<SubtitleBehaviour>& input : inputs) {
        if (input.weight <= 0) continue;
        // A later clip replaces an earlier one: with weights 0.7 and then 0.3, the second line
        // shows at opacity 0.3.
        line = &input.data.subtitleText;
        weight = input.weight;
    }
    // With no clip playing, the empty text clears the last line.
    playerData->SetText(line ? *line : std::string());
    playerData->SetColor(Color{1, 1, 1, weight});
}

void SubtitleTrack::CreateTrackMixer(Timeline& timeline, const std::vector<SubtitleClip>& clips) {
    TimelineClips<SubtitleBehaviour> inputs;
    for (const SubtitleClip& clip : clips) inputs.push_back(clip.CreatePlayable());
    timeline.Clips<SubtitleBehaviour>(*this, &SubtitleTrack::Mix, std::move(inputs));
}

void SubtitleTrack::Mix(const TimelineClips<SubtitleBehaviour>& inputs) {
    SubtitleTrackMixer::ProcessFrame(inputs, Binding.Ptr());
}
