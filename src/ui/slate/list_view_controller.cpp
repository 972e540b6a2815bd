/*
 * Controls the list view that can replace the slate. Two QListViews, one backed by TipListModel
 * for the tip lines and one by ResultListModel for one result per line, are kept in step row by
 * row. It switches visibility between the list area and the slate, copies the slate's tips into
 * the list, and evaluates the list against the current draw, pushing the class counts back into
 * SlateController. It also keeps the list in a text file in the program folder for reloading and
 * for editing outside the program.
 */
#include "ui/slate/list_view_controller.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>
#include <QPushButton>
#include <QToolButton>

#include "core/settings/message_table.h"
#include "ui/base/file_path.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/base/text_codec.h"
#include "core/draws/current_draw.h"
#include "core/eval/list_evaluation.h"
#include "ui/slate/slate_controller.h"
#include "core/slate/tip_file.h"
#include "ui/slate/tip_list_model.h"
#include "ui/widgets/tab_stop_delegate.h"

ListViewController::ListViewController(const ListViewWidgets& widgets, SlateController& slate, ModalSeam& seam,
                                       const tombolix::MessageTable& messages,
                                       const tombolix::AktuelleZiehung& currentDraw, const QString& programFolder,
                                       QWidget* window)
    : QObject(window),
      w_(widgets),
      slate_(slate),
      seam_(seam),
      messages_(messages),
      currentDraw_(currentDraw),
      folder_(programFolder),
      window_(window),
      tips_(new TipListModel(this)),
      results_(new ResultListModel(this)) {
    w_.tipList->setModel(tips_);
    w_.results->setModel(results_);
    for (QListView* list : {w_.tipList, w_.results}) {
        list->setUniformItemSizes(true);  // a million lines are laid out without asking each one
        list->setItemDelegate(new TabStopDelegate(list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // The two lists read as one table: they scroll together (wheel, keys, scroll bar), and the current line of
    // either, by click or key, is the current line of the other.
    for (auto [from, to] : {std::pair{w_.tipList, w_.results}, std::pair{w_.results, w_.tipList}}) {
        // Each pair is connected both ways. Calling setValue with the value a scroll bar already
        // has emits no valueChanged, so the mirroring stops after one round.
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(), &QScrollBar::setValue);
        connect(from->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, to](const QModelIndex& current) { selectBeside(current, to); });
    }
    connect(w_.showList, &QPushButton::clicked, this, &ListViewController::showWithQuestions);
    connect(w_.showSlate, &QPushButton::clicked, this, &ListViewController::showSlate);
    connect(w_.listEdit, &QToolButton::clicked, this, &ListViewController::editList);
}

// Visibility is read from tipList alone because setShown switches all list widgets together.
// isHidden reports the widget's own flag, so the answer holds even before the window is shown.
bool ListViewController::isShown() const { return !w_.tipList->isHidden(); }

void ListViewController::setShown(bool shown) {
    for (QWidget* w : {w_.listArea, static_cast<QWidget*>(w_.tipList), static_cast<QWidget*>(w_.results),
                       static_cast<QWidget*>(w_.listEdit)})
        w->setVisible(shown);
    // The slate always takes the opposite visibility of the list widgets.
    w_.slate->setVisible(!shown);
}

const std::vector<std::string>& ListViewController::lines() const { return tips_->lines(); }

void ListViewController::selectBeside(const QModelIndex& index, QListView* other) {
    // Rows beyond the other model's count are skipped, for example when the results hold fewer
    // rows than the tip list. The second check keeps the two currentChanged handlers from calling
    // each other again.
    if (!index.isValid() || index.row() >= other->model()->rowCount()) return;
    if (other->currentIndex().row() != index.row()) other->setCurrentIndex(other->model()->index(index.row(), 0));
}

int ListViewController::evaluate(WinSound sound) {
    // The whole list is evaluated in one call. The codes go to the result view line by line, the
    // counts and the tip count go to the slate, and bestCode goes back to the caller.
    const tombolix::ListEvaluation result = tombolix::evaluateList(tips_->tips(), currentDraw_);
    results_->setCodes(result.codes);
    slate_.setClassCounts(result.counts, static_cast<long long>(result.tips));
    // One sound however many lines win: a new start of the effect cuts the one playing.
    if (result.winningLines > 0 && sound == WinSound::Play) seam_.playSound(slate_.soundFile());
    return result.bestCode;
}

int ListViewController::evaluateShown(WinSound sound) { return isShown() ? evaluate(sound) : slate_.evaluate(sound); }

void ListViewController::clear() {
    tips_->clear();
    results_->clear();
    // Clearing also resets the slate's class counts to empty with zero tips.
    slate_.setClassCounts({}, 0);
}

// append keeps the lines already in the list, so the slate's tips are added after them.
void ListViewController::copySlate() { tips_->append(tombolix::slateListLines(slate_.texts())); }

// The first question decides whether the slate is copied at all. The second, asked only after a
// yes, decides whether the list is emptied first. Either way the list is then evaluated with
// evaluate's default argument.
void ListViewController::showWithQuestions() {
    setShown(true);
    const auto text = [this](tombolix::Msg m) { return QString::fromStdString(messages_.text(m)); };
    if (seam_.question(window_, text(tombolix::Msg::CopyTipsCaption), text(tombolix::Msg::CopyTipsQuestion))) {
        if (seam_.question(window_, text(tombolix::Msg::ClearListCaption), text(tombolix::Msg::ClearListQuestion)))
            tips_->clear();
        copySlate();
    }
    evaluate();
}

// This acts like a yes to copying and a no to clearing, but asks nothing.
void ListViewController::showWithSlate() {
    setShown(true);
    copySlate();
    evaluate();
}

void ListViewController::showSlate() {
    setShown(false);
    // Going back evaluates the slate silently, so the slate's own counts replace the ones the list
    // had set.
    slate_.evaluate(WinSound::Silent);
}

QString ListViewController::keptListFile() const { return folder_ + QLatin1String(tombolix::kTipListTextFile); }

void ListViewController::loadKeptList() {
    // The list loads only while it is shown and the file exists. A read error keeps the current
    // lines and shows the message.
    if (!isShown() || !QFileInfo::exists(keptListFile())) return;
    try {
        tips_->setLines(tombolix::readTextLines(toPath(keptListFile())));
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
    }
}

// Unlike the other file steps, this one catches nothing here.
void ListViewController::saveKeptList() const { tombolix::saveTipList(toPath(folder_), tips_->lines()); }

void ListViewController::editList() {
    try {
        // The list is written out first so that the external editor opens the current lines.
        tombolix::saveTipListText(toPath(folder_), tips_->lines());
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return;
    }
    // Without an editor there is nothing to reload: the seam has said why.
    if (!seam_.openExternal(keptListFile())) return;
    if (!seam_.question(window_, messageText(tombolix::Msg::ReloadListCaption),
                        messageText(tombolix::Msg::ReloadListQuestion)))
        return;
    try {
        // The results are cleared because the reloaded lines no longer match the old codes.
        tips_->setLines(tombolix::readTextLines(toPath(keptListFile())));
        results_->clear();  // not evaluated again here
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
    }
}
