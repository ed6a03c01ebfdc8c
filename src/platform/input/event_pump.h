// Hands the window system's events to the input queue. The main loop makes one once its window is open and
// polls it before each frame.
#pragma once

class EventPump {
public:
    // What the main loop has to act on.
    struct News {
        bool quit = false;
        // How the window stands now, not a change.
        bool minimised = false;
    };

    EventPump();
    EventPump(const EventPump&) = delete;
    ~EventPump();

    News Poll();

private:
    bool minimised = false;
};
