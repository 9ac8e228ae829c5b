/*
 * Tests MakeBalloon and TTextTrayIcon. MakeBalloon cuts the title to 63 and the text to 255 UTF-16
 * units without splitting a character, maps the icon kind, and turns seconds into milliseconds
 * capped at INT_MAX. The tray icon draws its text in the font colour with a contrasting outline on
 * a transparent 16×16 image, crisply at any device pixel ratio. It counts drawings and sends, and
 * redraws only when the picture changes. It also hides its window to the tray on minimise, and
 * only when a tray host is reported.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "QtTestApp.h"
#include "app/qt/widgets/Fonts.h"
#include "app/qt/widgets/TaskbarButton.h"
#include "app/qt/widgets/TextTrayIcon.h"

namespace zelvo {
namespace {

TEST(Balloon, CutsTitleAndTextAndCountsTheTimeOutInMilliseconds) {
  const QString longTitle(70, u'T');
  const QString longText(300, u'x');
  const struct {
    QString title, text;
    TBalloonIcon icon;
    int seconds;
    qsizetype titleSize, textSize;
    QSystemTrayIcon::MessageIcon shown;
    int ms;
  } cases[] = {
      {"Zelvo", "Free", TBalloonIcon::Info, 10, 5, 4, QSystemTrayIcon::Information, 10000},
      {longTitle, longText, TBalloonIcon::Info, 10, 63, 255, QSystemTrayIcon::Information, 10000},
      {longTitle.left(63), longText.left(255), TBalloonIcon::None, 1, 63, 255, QSystemTrayIcon::NoIcon, 1000},
      {"a", "b", TBalloonIcon::Error, 0, 1, 1, QSystemTrayIcon::Critical, 0},
      {"a", "b", TBalloonIcon::Warning, 5000000, 1, 1, QSystemTrayIcon::Warning, INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const TBalloon b = MakeBalloon(c.title, c.text, c.icon, c.seconds);
    EXPECT_EQ(b.title.size(), c.titleSize);
    EXPECT_EQ(b.text.size(), c.textSize);
    EXPECT_EQ(b.title, c.title.left(c.titleSize));
    EXPECT_EQ(b.icon, c.shown);
    EXPECT_EQ(b.timeoutMs, c.ms);
  }
}

TEST(Balloon, NeverCutsACharacterInHalf) {
  // 62 letters, then one character outside the basic plane (two UTF-16 units).
  const QString title = QString(62, u'a') + QString::fromUcs4(U"\U0001F600");
  const TBalloon b = MakeBalloon(title, QString(), TBalloonIcon::Info, 10);
  EXPECT_EQ(b.title, QString(62, u'a'));
}

// Pixels drawn in the colour, at any coverage.
int CountPixels(const QImage& image, const QColor& color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 0 && c.rgb() == color.rgb()) ++n;
    }
  return n;
}

TEST(TextTrayIcon, DrawsItsTextInTheFontColourOnATransparentIcon) {
  TTextTrayIcon tray(nullptr);
  tray.SetFont(PixelFont(QStringLiteral("Arial"), 11));
  // 0x0000FF in the TColor byte order is red, which is why red pixels are counted below.
  tray.SetFontColor(0x0000FF);
  tray.SetText(QStringLiteral("57"));
  const QImage icon = tray.IconImage();
  ASSERT_EQ(icon.size(), QSize(16, 16));
  // A transparent corner shows that the icon has no background fill.
  EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
  EXPECT_GT(CountPixels(icon, QColor(255, 0, 0)), 5);

  tray.SetText(QString());
  const QImage empty = tray.IconImage();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(empty.pixelColor(x, y).alpha(), 0);
}

TEST(TextTrayIcon, OutlinesItsTextInTheContrastingColour) {
  TTextTrayIcon tray(nullptr);
  tray.SetFont(PixelFont(QStringLiteral("Arial"), 11));
  const struct {
    TColor text;
    QColor fill, outline;
  } cases[] = {{clWhite, QColor(255, 255, 255), QColor(0, 0, 0)}, {clBlack, QColor(0, 0, 0), QColor(255, 255, 255)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    tray.SetFontColor(c.text);
    tray.SetText(QStringLiteral("88"));
    EXPECT_GT(CountPixels(tray.IconImage(), c.fill), 5);
    EXPECT_GT(CountPixels(tray.IconImage(), c.outline), 5);
  }
}

// On a scaled desktop the digits are drawn at the icon's device pixels: as many pixels of text
// and outline as the scale's square gives, every one fully drawn or fully clear (no stretched,
// blurred picture).
TEST(TextTrayIcon, DrawsItsDigitsCrispAtTheScreensScale) {
  TTextTrayIcon tray(nullptr);
  tray.SetFont(PixelFont(QStringLiteral("Arial"), 11));
  tray.SetFontColor(clWhite);
  tray.SetText(QStringLiteral("88"));
  const int fillAt1 = CountPixels(tray.IconImageAt(1.0), QColor(255, 255, 255));
  ASSERT_GT(fillAt1, 5);
  const struct {
    qreal ratio;
    int side;
  } cases[] = {{1.0, 16}, {1.5, 24}, {2.0, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    const QImage image = tray.IconImageAt(c.ratio);
    EXPECT_EQ(image.size(), QSize(c.side, c.side));
    EXPECT_EQ(image.devicePixelRatio(), c.ratio);
    int partial = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const int alpha = image.pixelColor(x, y).alpha();
        if (alpha != 0 && alpha != 255) ++partial;
      }
    EXPECT_EQ(partial, 0);
    const int fill = CountPixels(image, QColor(255, 255, 255));
    // The fill must grow with the square of the ratio, with 40% slack. For example, a fillAt1 of
    // 20 at ratio 1.5 needs more than 20 × 2.25 × 0.6 = 27 pixels.
    EXPECT_GT(fill, fillAt1 * c.ratio * c.ratio * 0.6);
    EXPECT_GT(CountPixels(image, QColor(0, 0, 0)), 5);
  }
  // Drawing at other ratios leaves the default icon at 16×16.
  EXPECT_EQ(tray.IconImage().size(), QSize(16, 16));
}

TEST(TextTrayIcon, DrawsAndSendsOnlyWhenThePictureChanges) {
  // The application palette is global, so it is saved here and restored after the system-colour
  // checks.
  const QPalette saved = QApplication::palette();
  QPalette palette = saved;
  palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
  QApplication::setPalette(palette);

  TTextTrayIcon tray(nullptr);
  tray.SetFont(PixelFont(QStringLiteral("Arial"), 11));
  tray.SetFontColor(clWindowText);
  tray.SetText(QStringLiteral("50"));
  EXPECT_GT(CountPixels(tray.IconImage(), QColor(0, 255, 0)), 5);
  const int sent = tray.IconsSent();
  const int drawn = tray.IconsDrawn();

  tray.SetText(QStringLiteral("50"));  // every tick sets the text; the picture is the same
  EXPECT_EQ(tray.IconsSent(), sent);
  tray.SetText(QStringLiteral("51"));
  // "51" is drawn and sent once, then "50" is sent again from the cache without drawing, giving
  // two sends but only one new drawing.
  tray.SetText(QStringLiteral("50"));  // back to a text drawn before: sent from the cache
  EXPECT_EQ(tray.IconsSent(), sent + 2);
  EXPECT_EQ(tray.IconsDrawn(), drawn + 1);
  EXPECT_EQ(tray.Text(), QStringLiteral("50"));

  // A system-coloured text follows the desktop's colour at the next text, the same text too.
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  QApplication::setPalette(palette);
  tray.SetText(QStringLiteral("50"));
  // The palette change alone triggers nothing. The next SetText, even with the same text, sends a
  // picture in the new colour.
  EXPECT_EQ(tray.IconsSent(), sent + 3);
  EXPECT_GT(CountPixels(tray.IconImage(), QColor(0, 0, 255)), 5);
  EXPECT_EQ(CountPixels(tray.IconImage(), QColor(0, 255, 0)), 0);
  QApplication::setPalette(saved);

  // A new colour or font draws anew.
  tray.SetFontColor(0x0000FF);
  // The palette-driven redraw was the second new drawing, so the new font colour brings the count
  // to drawn + 3.
  EXPECT_EQ(tray.IconsDrawn(), drawn + 3);
  EXPECT_GT(CountPixels(tray.IconImage(), QColor(255, 0, 0)), 5);
  tray.SetFont(PixelFont(QStringLiteral("Arial"), 9));
  EXPECT_EQ(tray.IconsDrawn(), drawn + 4);
}

TEST(TextTrayIcon, MinimisingHidesTheWindowToTheTrayAndShowingBringsItBack) {
  QWidget window;
  window.resize(50, 50);
  window.show();
  TTextTrayIcon tray(&window);
  // The availability check is injected, so the test does not depend on whether the desktop has a
  // tray.
  tray.SetTrayAvailable([] { return true; });
  tray.SetMinimizeToTray(true);
  int raised = 0;
  QObject::connect(&tray, &TTextTrayIcon::MinimizeToTrayDone, [&] {
    ++raised;
    // The slot checks the window's state at the moment the signal arrives, proving that the window
    // is hidden first.
    EXPECT_FALSE(window.isVisible());  // hidden before the event is raised
  });

  window.setWindowState(Qt::WindowMinimized);
  test::Flush();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));

  tray.ShowMainWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isMinimized());
  // ShowMainWindow restores the window without raising MinimizeToTrayDone again.
  EXPECT_EQ(raised, 1);

  tray.SetMinimizeToTray(false);
  window.setWindowState(Qt::WindowMinimized);
  // With minimise-to-tray turned off, minimising raises nothing more.
  test::Flush();
  EXPECT_EQ(raised, 1);
}

// Minimising with a tray host hides the window into it; without one the window stays up.
TEST(TextTrayIcon, MinimisingWithoutATrayHostKeepsTheWindowUp) {
  struct Case {
    const char* name;
    bool trayThere;
    bool hidden;
  };
  const Case cases[] = {
      {"tray host", true, true},
      {"no tray host", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(50, 50);
    window.show();
    TTextTrayIcon tray(&window);
    tray.SetTrayAvailable([&] { return c.trayThere; });
    tray.SetMinimizeToTray(true);
    int raised = 0;
    QObject::connect(&tray, &TTextTrayIcon::MinimizeToTrayDone, [&] { ++raised; });
    window.setWindowState(Qt::WindowMinimized);
    test::Flush();
    EXPECT_EQ(raised, c.hidden ? 1 : 0);
    EXPECT_EQ(window.isVisible(), !c.hidden);
    // Without a tray host, the window must not be left minimised.
    EXPECT_TRUE(c.hidden || !window.isMinimized());
  }
}

TEST(TextTrayIcon, HidingTheWindowOrItsButtonKeepsItsPlace) {
  QWidget window;
  window.setGeometry(120, 80, 50, 50);
  window.show();
  const QRect place = window.geometry();
  TTextTrayIcon tray(&window);
  EXPECT_FALSE(KeptOffTaskbar(window));
  // HideTaskbarButton sets the Tool flag while the window stays visible at the same place.
  tray.HideTaskbarButton();
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(KeptOffTaskbar(window));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), place);
  tray.HideMainWindow();
  EXPECT_FALSE(window.isVisible());
  tray.ShowMainWindow();
  EXPECT_TRUE(window.isVisible());
  // The window comes back at the geometry it had before it was hidden.
  EXPECT_EQ(window.geometry(), place);
}

}  // namespace
}  // namespace zelvo
