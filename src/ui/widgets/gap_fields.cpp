/*
 * Places edit fields over the wide runs of blanks in a check box's caption. The constructor makes
 * each field a child of the box, raises the box's minimum height to the tallest field, and filters
 * the box's events. place() finds the gaps, measures where each one starts and ends in the box's
 * font from the left of the style's contents rectangle, and centres the matching field in it.
 * Field i goes to gap i, and a field with no gap is hidden. place() runs once from the constructor
 * and again on each resize, font, style, show or paint event of the box.
 */
#include "ui/widgets/gap_fields.h"

#include <QCheckBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

GapFields::GapFields(QCheckBox* box, const QList<QWidget*>& fields) : QObject(box), box_(box), fields_(fields) {
    // Starts from the box's own height; the loop raises it to the tallest field, so no field is
    // cut off at the top or bottom.
    int height = box->sizeHint().height();
    for (QWidget* field : fields_) {
        field->setParent(box);
        height = std::max(height, field->sizeHint().height());
    }
    box->setMinimumHeight(height);
    box->installEventFilter(this);
    place();
}

QList<std::pair<int, int>> GapFields::gaps(const QString& caption) {
    QList<std::pair<int, int>> found;
    int start = -1;
    // The loop runs one step past the last character, so a run of blanks at the very end is still
    // closed. For "ab   " (size 5), start is 2, and at i = 5 the run is 3 long and gives the gap
    // {2, 5}.
    for (int i = 0; i <= caption.size(); ++i) {
        const bool blank = i < caption.size() && caption[i] == QLatin1Char(' ');
        if (blank && start < 0) start = i;
        if (!blank && start >= 0) {
            // Runs of one or two blanks are ordinary spacing and are skipped. Each gap is
            // half-open: the first blank and the first character after the run.
            if (i - start >= 3) found.append({start, i});
            start = -1;
        }
    }
    return found;
}

bool GapFields::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // A new caption arrives without an event of its own, but it is always painted.
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show:
        case QEvent::Paint: place(); break;
        default: break;
    }
    // No event is consumed; the box still handles each one itself.
    return QObject::eventFilter(watched, event);
}

void GapFields::place() {
    QStyleOptionButton option;
    option.initFrom(box_);
    option.text = box_->text();
    const QRect contents = box_->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box_);
    const QFontMetrics metrics = box_->fontMetrics();
    const QString caption = box_->text();
    const auto found = gaps(caption);
    for (int i = 0; i < fields_.size(); ++i) {
        QWidget* field = fields_[i];
        if (i >= found.size()) {
            field->hide();  // a caption without the gap: better no field than one over the words
            continue;
        }
        // Both edges are pixel advances of the caption's prefix. For the gap {20, 26}, left is the
        // width of the first 20 characters and right the width of the first 26, both offset by the
        // contents' left edge.
        const int left = contents.left() + metrics.horizontalAdvance(caption.left(found[i].first));
        const int right = contents.left() + metrics.horizontalAdvance(caption.left(found[i].second));
        // The field's preferred width is capped at the gap width less 2 pixels, which leaves about
        // one pixel on each side once it is centred.
        const int width = std::min(field->sizeHint().width(), right - left - 2);
        const int height = std::min(field->sizeHint().height(), box_->height());
        // Centred horizontally within the gap and vertically within the box.
        const QRect place(left + (right - left - width) / 2, (box_->height() - height) / 2, width, height);
        if (field->geometry() != place) field->setGeometry(place);
        field->show();
    }
}
