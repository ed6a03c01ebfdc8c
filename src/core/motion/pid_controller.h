// One proportional-integral-derivative loop, stepped once a physics step: the hover bike holds its height
// and its heading with these.
//
//     PIDController hover;
//     const float lift = hover.Seek(wantedHeight, height);  // -1..1
#pragma once

class PIDController {
public:
    float pCoeff = .8f;
    float iCoeff = .0002f;
    float dCoeff = .2f;
    float minimum = -1;
    float maximum = 1;
    float integral = 0;
    float lastProportional = 0;

    // One physics step towards `seekValue`, clamped to `minimum`..`maximum`.
    float Seek(float seekValue, float currentValue);
};
