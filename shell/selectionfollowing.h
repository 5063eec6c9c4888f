#pragma once
// Whether the window follows a change of the job list's selection with the
// selected job's profile, parameters and preview. Bulk changes of the
// selection (removing, clearing, adding files, a running batch) hold it off
// and let it go again once.
class SelectionFollowing {
public:
    void hold() { held = true; }
    void letGo() { held = false; }
    bool isHeld() const { return held; }

private:
    bool held = false;
};
