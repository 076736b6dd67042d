// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds on a machine without an audio device (the tests' offscreen platform): switched
// on they load and play without an error, switched off they stay silent, and a missing file
// is no error either.
#include <sys/stat.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "window/sound_player.h"

Q_DECLARE_METATYPE(GameSound)

class SoundPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void everyShippedSoundExists() {
    for (GameSound sound : {GameSound::Drop, GameSound::Win, GameSound::Loss, GameSound::Draw})
      QVERIFY2(QFile::exists(QString(KORBALT_DATA_DIR "/sounds/") + SoundPlayer::FileName(sound)),
               SoundPlayer::FileName(sound));
  }

  void playsOnlyWhenSwitchedOn() {
    for (const QString& folder : {QString(KORBALT_DATA_DIR "/sounds"), QString("/nonexistent/sounds")}) {
      SoundPlayer player;
      QSignalSpy spy(&player, &SoundPlayer::played);
      player.SetFolder(folder);
      player.Play(GameSound::Drop);
      QCOMPARE(spy.count(), 0);
      player.SetEnabled(true);
      for (GameSound sound : {GameSound::Drop, GameSound::Win, GameSound::Loss, GameSound::Draw}) player.Play(sound);
      QTest::qWait(50);  // whatever the audio system reports meanwhile
      QCOMPARE(spy.count(), 4);
      player.SetEnabled(false);
      player.Play(GameSound::Win);
      QCOMPARE(spy.count(), 4);
    }
  }

  // A FIFO in a sound's place, nobody writing it, would hold the audio system's loading
  // thread and keep the process from ending: that sound is not taken, the others are.
  void aSoundThatIsNoFileIsNotTaken() {
    QTemporaryDir folder;
    for (GameSound sound : {GameSound::Win, GameSound::Loss, GameSound::Draw})
      QVERIFY(QFile::copy(QString(KORBALT_DATA_DIR "/sounds/") + SoundPlayer::FileName(sound),
                          folder.filePath(SoundPlayer::FileName(sound))));
    QCOMPARE(mkfifo(folder.filePath(SoundPlayer::FileName(GameSound::Drop)).toLocal8Bit().constData(), 0600), 0);
    SoundPlayer player;
    QSignalSpy spy(&player, &SoundPlayer::played);
    player.SetFolder(folder.path());
    player.SetEnabled(true);
    QVERIFY(!player.HasSound(GameSound::Drop));
    QVERIFY(player.HasSound(GameSound::Win));
    player.Play(GameSound::Drop);
    QCOMPARE(spy.count(), 1);
  }
};

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
