// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/statistics_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/services/message_texts.h"

namespace {

// Builds the dialog around a table of results and keeps its texts and numbers current. The
// constructor creates the widgets and one item per cell, then calls ApplyTexts for the wording and
// the sizes and Refresh for the numbers. The counts stay in the GameStatistics object the dialog
// refers to, so that object must outlive it, and counts changed elsewhere appear at the next
// Refresh.
QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

// The order is shared with the header labels in ApplyTexts and the values array in Refresh;
// ColumnCount stays last because it sizes both the table and that array.
enum Column { Won, Drawn, Lost, Games, ColumnCount };

}  // namespace

StatisticsDialog::StatisticsDialog(GameStatistics& statistics, QWidget* parent)
    : QDialog(parent), statistics_(statistics) {
  setObjectName("dlgStatistics");
  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(StatisticsRowCount, ColumnCount, this);
  table_->setObjectName("tblStatistics");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(table_);
  lblNote_ = new QLabel(this);
  lblNote_->setObjectName("lblStatisticsNote");
  lblNote_->setWordWrap(true);
  layout->addWidget(lblNote_);
  auto* buttons = new QHBoxLayout;
  btnReset_ = new QPushButton(this);
  btnReset_->setObjectName("btnStatisticsReset");
  btnClose_ = new QPushButton(this);
  btnClose_->setObjectName("btnStatisticsClose");
  btnClose_->setDefault(true);
  buttons->addWidget(btnReset_);
  buttons->addStretch();
  buttons->addWidget(btnClose_);
  layout->addLayout(buttons);
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
  // No is the default button, so pressing Enter by habit keeps the statistics.
  confirmReset = [](QWidget* dialog) {
    return QMessageBox::question(dialog, Text("_stattitle"), Text("_statresetask"), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  };
  connect(btnReset_, &QPushButton::clicked, this, [this] {
    // Read at the click, so a function assigned after construction is the one asked; an empty one
    // resets without a question.
    if (confirmReset && !confirmReset(this)) return;
    statistics_.Reset();
    Refresh();
    emit statisticsReset();
  });
  // Refresh writes through table_->item(), which is null for a cell without an item, so every cell
  // gets one before the first Refresh.
  for (int row = 0; row < StatisticsRowCount; ++row)
    for (int column = 0; column < ColumnCount; ++column) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  ApplyTexts({});
  Refresh();
}

void StatisticsDialog::ApplyTexts(const QStringList& levelNames) {
  setWindowTitle(Text("_stattitle"));
  table_->setHorizontalHeaderLabels({Text("_statwon"), Text("_statdrawn"), Text("_statlost"), Text("_statgames")});
  // Five level rows come first: three names are filled up with "4" and "5", and names beyond the
  // fifth are cut, so the two labels added below land at row indexes 5 and 6.
  QStringList rows = levelNames;
  while (rows.size() < 5) rows << QString::number(rows.size() + 1);
  rows = rows.mid(0, 5);
  rows << Text("_stattwoplayers") << Text("_statnetwork");
  table_->setVerticalHeaderLabels(rows);
  btnReset_->setText(Text("_statreset"));
  btnClose_->setText(Text("_statclose"));
  lblNote_->setText(Text("_statnote"));
  // Every text whole: the columns and rows as wide as their texts, the dialog around them.
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setMinimumSectionSize(60);
  for (int column = 0; column < ColumnCount; ++column)
    table_->setColumnWidth(column, std::max(table_->columnWidth(column), 70));
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Both scroll bars are off, so the fixed size has to hold the headers, all sections and the
  // frame on both sides.
  const int width =
      table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() + 2 * table_->frameWidth();
  const int height =
      table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + 2 * table_->frameWidth();
  table_->setFixedSize(width, height);
  // The note wraps within the table's width rather than widening the dialog.
  lblNote_->setMaximumWidth(width);
  adjustSize();
}

void StatisticsDialog::Refresh() {
  for (int row = 0; row < StatisticsRowCount; ++row) {
    // The row index is the enum value, so the row labels must follow the order of StatisticsRow.
    const ResultCounts& counts = statistics_.Counts(static_cast<StatisticsRow>(row));
    const int64_t values[ColumnCount] = {counts.won, counts.drawn, counts.lost, counts.Games()};
    for (int column = 0; column < ColumnCount; ++column)
      table_->item(row, column)->setText(QString::number(static_cast<qlonglong>(values[column])));
  }
}
