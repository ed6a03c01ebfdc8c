// The open world's advert break and reward dialogs, on the scene's `AdManager`: the break's windows, the two
// sets of offer dialogs with their pictures and skin characters, the quest end's countdown, the 3-2-1 panel,
// the way back after an advert, and the rating panel. The city's screens add them once.
#pragma once

class AdManager;
class Object;

AdManager& AddRewardScreens();

// The parts, for `AddRewardScreens`.
void AddAdvertBreak(Object& canvas, AdManager& ads);
void AddOfferDialogs(Object& canvas, AdManager& ads);
void AddRatingPanel(Object& canvas, AdManager& ads);
