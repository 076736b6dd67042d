// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/panel_scaler.h"

#include <QAbstractButton>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

constexpr const char* DesignGeometry = "korbaltDesignGeometry";
constexpr const char* DesignPointSize = "korbaltDesignPointSize";
constexpr const char* DesignIconSize = "korbaltDesignIconSize";

QRect Scaled(const QRect& design, double factor) {
  // Edges rounded, not sizes: neighbours that touch in the design still touch.
  const int left = static_cast<int>(std::lround(design.x() * factor));
  const int top = static_cast<int>(std::lround(design.y() * factor));
  const int right = static_cast<int>(std::lround((design.x() + design.width()) * factor));
  const int bottom = static_cast<int>(std::lround((design.y() + design.height()) * factor));
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace

void ScalePanelContents(QWidget* panel, double factor) {
  const QVariant pointSize = panel->property(DesignPointSize);
  if (!pointSize.isValid()) {
    if (factor == 1.0) return;  // nothing was ever scaled: the design stands
    panel->setProperty(DesignPointSize, panel->font().pointSizeF());
  }
  QFont font = panel->font();
  font.setPointSizeF(panel->property(DesignPointSize).toDouble() * factor);
  panel->setFont(font);
  for (QWidget* widget : panel->findChildren<QWidget*>()) {
    if (widget->isWindow()) continue;
    QVariant design = widget->property(DesignGeometry);
    if (!design.isValid()) {
      design = widget->geometry();
      widget->setProperty(DesignGeometry, design);
    }
    // Rounded apart from its parent, a child could stick out of it by a pixel; parents come
    // first in this walk, so the parent's new size is known.
    const QRect place = Scaled(design.toRect(), factor) & widget->parentWidget()->rect();
    // A widget of fixed size (the time panel) is given its new size as its fixed one.
    if (widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(place.size());
    widget->setGeometry(place);
    // A button's picture grows with the button, or a large panel shows tiny icons.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull()) {
      QVariant icon = button->property(DesignIconSize);
      if (!icon.isValid()) {
        icon = button->iconSize();
        button->setProperty(DesignIconSize, icon);
      }
      button->setIconSize(icon.toSize() * factor);
    }
  }
}
