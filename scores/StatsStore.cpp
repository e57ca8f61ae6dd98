/*
 * Keeps the figures of the games played in the settings. Every change to the figures runs inside
 * Ini.Edit, whose lambda reads the stored text, changes it and writes it back, so a game is added
 * to whatever is stored at that moment. The lambdas capture the game by value. The last finished
 * game is stored as its encoded account, with its deal code in a key beside it.
 */
#include "scores/StatsStore.h"

#include "game/DealCode.h"
#include "scores/StoredKeys.h"
#include "toolkit/IniText.h"
#include "toolkit/IniCtrl.h"

TStatsStore::TStatsStore(TIniCtrl& ini)
  : Ini(ini)
  , DailyStore(ini)
{
}

void TStatsStore::Add(const TGameReview& game)
{
  // Reads the figures, adds the game and writes them back in the normal game's section, all inside
  // one edit.
  Ini.Edit(TLifetimeStats::Keys(), [game](TIniText& text) {
    TLifetimeStats stats = TLifetimeStats::Read(text);
    stats.Add(game);
    stats.Write(text);
    if (game.Finished())
      SetLastGame(text, game);
  });
}

void TStatsStore::SetLastGame(TIniText& text, const TGameReview& game)
{
  text.SetValue(StoredKey::Stats, StoredKey::LastGame, QString::fromStdString(game.Encode()));
  // Without a deal, the older lastdeal is removed. Otherwise a previous game's code would stay
  // beside the new account.
  if (game.Deal)
    text.SetValue(StoredKey::Stats, StoredKey::LastDeal,
      QString::fromStdString(DealCodeText(*game.Deal)) + (game.Replayed ? QStringLiteral(" again") : QString()));
  else
    text.Remove(StoredKey::Stats, StoredKey::LastDeal);
}

void TStatsStore::KeepLast(const TGameReview& game)
{
  if (game.Finished())
    Ini.Edit({ StoredKey::LastGame, StoredKey::LastDeal }, [game](TIniText& text) { SetLastGame(text, game); });
}

TLifetimeStats TStatsStore::Lifetime() const
{
  return LifetimeOf(StoredKey::Stats);
}

void TStatsStore::AddToSection(const QString& section, const TGameReview& game)
{
  // Only the figures change here; a way's games never become the last game.
  Ini.Edit(TLifetimeStats::Keys(), [game, section](TIniText& text) {
    TLifetimeStats stats = TLifetimeStats::Read(text, section);
    stats.Add(game);
    stats.Write(text, section);
  });
}

TLifetimeStats TStatsStore::LifetimeOf(const QString& section) const
{
  return TLifetimeStats::Read([this, &section](const QString& key) -> std::optional<QString> {
    // The null default counts as not found, so that figure reads as 0.
    const QString value = Ini.ReadString(section, key, QString());
    return value.isNull() ? std::nullopt : std::optional<QString>(value);
  });
}

std::optional<TGameReview> TStatsStore::LastGame() const
{
  const QString text = Ini.ReadString(StoredKey::Stats, StoredKey::LastGame, QString());
  std::optional<TGameReview> game = TGameReview::Decode(text.toStdString());
  // An account that reads but did not finish is treated as no last game.
  if (game && !game->Finished())
    return std::nullopt;
  if (game) {
    // A damaged code is no code; the account stands without it.
    QString deal = Ini.ReadString(StoredKey::Stats, StoredKey::LastDeal, QString());
    // " again" is six characters long. Replayed holds only if the rest of the text parses as a
    // deal code.
    game->Replayed = deal.endsWith(QLatin1String(" again"));
    if (game->Replayed)
      deal.chop(6);
    game->Deal = ParseDealCode(deal.toStdString());
    game->Replayed = game->Replayed && game->Deal;
  }
  return game;
}

void TStatsStore::Reset(const QStringList& sections)
{
  // The daily figures' keys join the same edit, so every figure is removed in one step.
  Ini.Edit(TLifetimeStats::Keys() + TDailyStore::FigureKeys(), [sections](TIniText& text) {
    TLifetimeStats::Reset(text);
    TDailyStore::ResetFigures(text);
    for (const QString& section : sections)
      TLifetimeStats::Reset(text, section);
  });
}

bool TStatsStore::ShowReview() const
{
  // When nothing is stored, the review shows.
  return Ini.ReadBool(StoredKey::Stats, StoredKey::ShowReview, true);
}

void TStatsStore::SetShowReview(bool show)
{
  Ini.WriteBool(StoredKey::Stats, StoredKey::ShowReview, show);
}
