#pragma once

#include "scores/StoredKeys.h"

#include <QString>

// Which fifteen best a result enters and the trophy shows: the program's
// own list (its rows in section "common"), or a way's own list, kept in a
// section of its own so that the program's stays as it was.
struct TScoreList {
  QString Section = StoredKey::Common;
  // The list's title; empty for the program's own ("Trivolo - Highscore").
  QString Title;
  friend bool operator==(const TScoreList&, const TScoreList&) = default;
};
