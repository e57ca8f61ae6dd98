#pragma once

// What the program asks of the window system's keyboard, where it can
// (X11). Elsewhere a held key's repeats come flagged.

// Asks the X server to send a held key's repeats as presses alone, without
// the release before each. A repeat then needs no release and press paired
// by their time stamps, which a busy machine or an accessibility bridge
// (it passes key events on late and without their time stamps) can tear
// apart. Whether the server agreed.
bool AskForRepeatsWithoutReleases();
