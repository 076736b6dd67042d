// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/info_display.h"

#include <QEvent>
#include <algorithm>
#include <functional>

namespace {

const char* const DesignedCaptions[InfoDisplay::RowCount] = {" Zug",  " Tiefe", " Wert", " kKn.",
                                                             " Zeit", " kKn/s", " Hash"};
const char* const RowNames[InfoDisplay::RowCount] = {"pnlZug",  "pnlTiefe",       "pnlWert", "pnlNodes",
                                                     "pnlTime", "pnlNodesPerSec", "pnlHash"};

QLabel* MakeField(QWidget* parent, const QString& name, const QRect& geometry, QFrame::Shadow shadow) {
  auto* field = new QLabel(parent);
  field->setObjectName(name);
  field->setGeometry(geometry);
  field->setFrameStyle(QFrame::Panel | shadow);
  field->setTextFormat(Qt::PlainText);
  return field;
}

}  // namespace

InfoDisplay::InfoDisplay(QWidget* parent) : QFrame(parent) {
  setObjectName("Panel4");
  // The rows are 18 pixels high and the captions 38 wide; " kKn/s" must fit.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  for (int i = 0; i < RowCount; ++i) {
    const int y = i * RowHeight;
    captions_[i] = MakeField(this, QString(RowNames[i]) + "1", QRect(1, y, 38, RowHeight), QFrame::Raised);
    values_[i] = MakeField(this, QString(RowNames[i]) + "2", QRect(39, y, 65, RowHeight), QFrame::Sunken);
    captions_[i]->setText(DesignedCaptions[i]);
    // The captions' 38 pixels hold " kKn/s " in a font a point smaller than the values'.
    QFont caption = small;
    caption.setPixelSize(10);
    captions_[i]->setFont(caption);
    captions_[i]->setMargin(0);
  }
  SetInfoLayout(false);
}

void InfoDisplay::ShowSearchInfo(const std::array<QString, RowCount>& texts) {
  for (int i = 0; i < RowCount; ++i) {
    const QString& text = texts[i];
    const qsizetype colon = text.indexOf(':');
    captions_[i]->setText(" " + (colon < 0 ? QString() : text.left(colon)));
    values_[i]->setText(text.mid(colon + 1, MaxValueLength));
  }
}

void InfoDisplay::ClearSearchInfo() {
  std::array<QString, RowCount> blanks;
  blanks.fill(" ");
  ShowSearchInfo(blanks);
}

void InfoDisplay::ShowInfoField(int row, const QString& text) {
  if (row < 1 || row > RowCount) return;
  values_[row - 1]->setText(text);
}

void InfoDisplay::SetInfoLayout(bool centred) {
  for (QLabel* caption : captions_)
    caption->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

namespace {

// Calls back after every resize of the watched widget.
class ResizeWatch : public QObject {
 public:
  ResizeWatch(QObject* parent, std::function<void()> resized) : QObject(parent), resized_(std::move(resized)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) resized_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> resized_;
};

}  // namespace

StatusFields::StatusFields(QStatusBar* bar) : first_(new QLabel(bar)), second_(new QLabel(bar)) {
  first_->setObjectName("oStatusField1");
  second_->setObjectName("oStatusField2");
  for (QLabel* field : {first_, second_}) field->setTextFormat(Qt::PlainText);
  // The messages go into the first field, so it takes whatever width the second leaves.
  first_->setMinimumWidth(FieldWidth);
  second_->setFixedWidth(FieldWidth);
  bar->addWidget(first_, 1);
  bar->addWidget(second_);
  // The fields' widths are known only once the bar has laid them out.
  first_->installEventFilter(new ResizeWatch(first_, [first = first_, second = second_] { FitFields(first, second); }));
  SetStatusText(QString());
}

void StatusFields::SetStatusText(const QString& text) {
  first_->setText(" " + text);
  // A message longer than both fields still reads in full under the pointer.
  first_->setToolTip(text);
  FitFields(first_, second_);
}
void StatusFields::SetStatusText2(const QString& text) {
  second_->setText(text);
  FitFields(first_, second_);
}

void StatusFields::FitFields(QLabel* first, QLabel* second) {
  if (!first->isVisible()) return;
  const auto needs = [](const QLabel* field) {
    if (field->text().isEmpty()) return 0;
    return field->fontMetrics().horizontalAdvance(field->text()) + 2 * field->margin() + 2 * field->frameWidth() + 2;
  };
  const int both = first->width() + second->width();
  const int width = std::clamp(both - needs(first), std::min(needs(second), FieldWidth), FieldWidth);
  if (width != second->width()) second->setFixedWidth(width);
}
