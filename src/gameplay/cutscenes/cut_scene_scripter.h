// The villains' planning scene, played in code rather than on a timeline: from its enable it cuts between its
// cameras, starts the talkers' animations and shows the dialogue lines on a fixed timetable. Content builds
// the set and fills every reference; each enable plays the chain once, and each disable puts the set back.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Text;

class CutSceneScripter : public Component {
public:
    // Seconds from the enable, in scaled time.
    static constexpr float RobotsArrive = 5, BossTalks = 7, RobotATalks = 14, BossAnswers = 21,
                           RobotBTalks = 28, BossPhones = 35, HenchmanAnswers = 42, FirstSetGoes = 45,
                           HenchmanOrders = 49, LastShot = 52;
    static constexpr int LineCount = 7;

    // The chain has been scheduled at least once.
    bool Mutex = false;

    Ref<Object> EnemyCars, EnemyRobots, Scene1Characters, Scene2Characters;
    Ref<Object> EnemyCarsCamera, EnemyBossCamera, EnemyRobotACam, EnemyRobotBCam, EnemyHenchmanCamera,
        EnemyHenchmanCameraB, EnemyHenchmanCameraC;
    // Each with an animator that has the talk triggers.
    Ref<Object> EnemyBoss, AuroraZetaRobot, MurderWitchRobot, EnemyHenchman;
    std::vector<Ref<Object>> Gangsters;
    Ref<Object> CellPhone, HenchmanCellphone;
    Ref<Object> DialogBox;
    Ref<Text> DialogText;
    std::vector<std::string> Dialogues;
    // The gangsters' start poses, one for each of `Gangsters`.
    std::vector<Ref<Object>> ResetterTransforms;

    // The opening shot: cars, the first characters, no robots, no dialogue. Also done at each disable; steps
    // already scheduled still run.
    void ResetScene();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleChain();
    void RobotsArriveStep();
    void BossTalksStep();
    void RobotATalksStep();
    void BossAnswersStep();
    void RobotBTalksStep();
    void BossPhonesStep();
    void HenchmanAnswersStep();
    void FirstSetGoesStep();
    void HenchmanOrdersStep();
    void LastShotStep();

    void Cut(const Ref<Object>& to, const Ref<Object>& from);
    void Say(int line);
};
