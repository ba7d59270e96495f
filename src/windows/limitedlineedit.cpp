// SPDX-FileCopyrightText: 2026 The varnel developers
// SPDX-License-Identifier: MIT

#include "limitedlineedit.h"

#include "preview/preview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <vector>

namespace {

enum class Side { Before, At, After };

struct Piece {
    QString text;
    int start;
    int end;
};

// Where the pieces of a text begin and end for a boundary, 0 and the length
// included. A word piece runs from one start or end of a word to the next,
// so the blanks between two words are a piece of their own, as Qt's own text
// interfaces have it. Each step of the finder moves forward, so the walk
// ends after at most one step a position.
std::vector<int> pieceEdges(const QString &text, QAccessible::TextBoundaryType boundary)
{
    std::vector<int> edges{0};
    if (boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary
        || boundary == QAccessible::SentenceBoundary) {
        const auto type = boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
            : boundary == QAccessible::WordBoundary             ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
            const bool edge = type != QTextBoundaryFinder::Word
                || (finder.boundaryReasons()
                    & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
            if (edge)
                edges.push_back(int(at));
        }
    }
    // A line edit holds one line, one paragraph: the whole text is one piece.
    if (!text.isEmpty())
        edges.push_back(int(text.size()));
    return edges;
}

// The piece of a text at, before or after an offset. At the end of the text
// (offset = length) no character stands, but a word, a sentence and the line
// end there: those are the last piece. Asked for a piece before the first or
// after the last, the answer is empty at that end of the text; an offset
// outside the text gets nothing, at -1 as Qt's own interfaces answer it.
Piece pieceOf(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Side side)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {QString(), -1, -1};
    const std::vector<int> edges = pieceEdges(text, boundary);
    const int pieces = int(edges.size()) - 1;
    // The piece that holds the offset; at the end, the last one, or the
    // empty place after it for a character.
    int at = int(std::upper_bound(edges.begin(), edges.end(), offset) - edges.begin()) - 1;
    if (offset == length && boundary != QAccessible::CharBoundary)
        at = pieces - 1;
    const int wanted = side == Side::Before ? at - 1 : side == Side::After ? at + 1 : at;
    if (wanted < 0)
        return {QString(), 0, 0};
    if (wanted >= pieces)
        return {QString(), length, length};
    const int start = edges[wanted];
    const int end = edges[wanted + 1];
    return {text.mid(start, end - start), start, end};
}

// Qt 6.4's own line-edit interface (QAccessibleLineEdit) leaves the pieces of
// text to QAccessibleTextInterface::textAtOffset and textAfterOffset, whose
// boundary walks loop for ever once the finder has stepped past the end of
// the text: asked for the word at the end (offset = length), or for the word
// after the last one, the program hangs at full load. A screen reader asks
// exactly that after End and Ctrl+Left, and the user would lose every unsaved
// change. So the project's text boxes answer every text query here, from a
// walk of their own that always ends. The same interface tells the truth
// about a read-only box: it offers no editing and does not call itself
// editable.
class LimitedLineEditAccessible : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    explicit LimitedLineEditAccessible(LimitedLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        if (!edit()->isReadOnly())
            edit()->setText(text); // through the limit, as the user's edit
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Selection and caret.
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // The text and its pieces.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || endOffset < startOffset)
            return QString();
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return answer(offset, boundary, Side::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(offset, boundary, Side::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return answer(offset, boundary, Side::After, startOffset, endOffset);
    }

    // Where the characters stand: measured from the caret, whose place the
    // box knows with its scrolling and alignment.
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + metrics.horizontalAdvance(text.left(offset))
            - metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
        const QRect character(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        return QRect(edit()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // The text has no attributes: one run over all of it. A screen reader
    // builds the line it speaks from the runs, and an empty run at each
    // place would cut the last character off.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = int(edit()->text().size());
        return QString();
    }

    // Edits, which pass the box's limit as the user's own do.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const QString before = edit()->text();
        if (edit()->isReadOnly() || startOffset < 0 || endOffset < startOffset || startOffset > before.size())
            return;
        edit()->setText(QString(before).replace(startOffset, endOffset - startOffset, text));
    }

private:
    LimitedLineEdit *edit() const { return static_cast<LimitedLineEdit *>(widget()); }

    QString answer(int offset, QAccessible::TextBoundaryType boundary, Side side, int *startOffset,
                   int *endOffset) const
    {
        const QString text = edit()->text();
        if (offset == -1) // the end of the text, in Qt's convention
            offset = int(text.size());
        else if (offset == -2) // the caret
            offset = edit()->cursorPosition();
        const Piece piece = pieceOf(text, offset, boundary, side);
        *startOffset = piece.start;
        *endOffset = piece.end;
        return piece.text;
    }
};

QAccessibleInterface *accessibleLimitedLineEdit(const QString &className, QObject *object)
{
    if (className == QLatin1String(LimitedLineEdit::staticMetaObject.className()) && object->isWidgetType())
        return new LimitedLineEditAccessible(static_cast<LimitedLineEdit *>(object));
    return nullptr;
}

} // namespace

// QLineEdit's own maximum length counts UTF-16 units: it would cut a
// character outside the Basic Multilingual Plane in half, and a text of one
// such character would leave room for two ordinary ones. Every user edit
// passes this check instead, which keeps the edit's own new characters only
// as far as they fit, as the maximum length does, whichever way they came.
class LimitedLineEdit::Limit : public QValidator {
public:
    explicit Limit(LimitedLineEdit &edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString &text, int &cursor) const override
    {
        if (m_edit.m_fromCode)
            return Acceptable;
        const QString &before = m_edit.m_before;
        const qsizetype room = std::max<qsizetype>(m_edit.m_limit, CharacterCount(before));
        if (CharacterCount(text) <= room)
            return Acceptable;

        // The edit's new characters lie between what it left of the old
        // text at the start and at the end; neither part ends inside a
        // surrogate pair.
        const qsizetype shorter = std::min(before.size(), text.size());
        qsizetype head = 0;
        while (head < shorter && before[head] == text[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head
               && before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        if (head > 0 && text[head - 1].isHighSurrogate())
            --head;
        if (tail > 0 && text[text.size() - tail].isLowSurrogate())
            --tail;

        const QStringView added = QStringView(text).sliced(head, text.size() - tail - head);
        const qsizetype kept = CharacterCount(text) - CharacterCount(added);
        const QStringView fits = FirstCharacters(added, std::max<qsizetype>(0, room - kept));
        cursor = int(head + fits.size());
        QString limited = text.first(head);
        limited.append(fits).append(QStringView(text).last(tail));
        text = limited;
        return Acceptable;
    }

private:
    LimitedLineEdit &m_edit;
};

LimitedLineEdit::LimitedLineEdit(int limit, QWidget *parent) : QLineEdit(parent), m_limit(limit)
{
    QAccessible::installFactory(accessibleLimitedLineEdit); // a second install changes nothing
    setValidator(new Limit(*this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

void LimitedLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving the window, for the font picker among others, keeps the caret
    // where it was for the user's return; leaving the box does not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

void LimitedLineEdit::setTextFromCode(const QString &text)
{
    m_fromCode = true;
    setText(text);
    m_fromCode = false;
    ShowBeginningUnlessFocused(*this);
}

void ShowBeginningUnlessFocused(QLineEdit &box)
{
    if (!box.hasFocus())
        box.setCursorPosition(0);
}
