/*
 * Turns chess notation into sentences by taking it apart in steps: the check and annotation marks
 * come off the end first, then castling is matched as a whole, then promotion, capture and squares
 * are read from what is left. A played move gets its squares from the history entry, while a book
 * move has to find its destination in the text. A book line is cut into such moves, which are
 * joined with connecting words.
 */
#include "presentation/SpokenMove.h"

#include "board/MovementHistoryModel.h"
#include "notation/enums/PgnChessPiece.h"

#include <QStringList>

#include <algorithm>

namespace zodi {

namespace {

// The kind a SAN letter names, in words; a move without one is a pawn's.
QString KindOf(QChar letter) {
    // The letter's character code is itself the enum value, so PgnChessPiece must keep the SAN
    // letters as its values; IsPieceKind() has to pass before the cast.
    const int value = letter.unicode();
    if (!IsPieceKind(value))
        return QStringLiteral("pawn");
    return QString::fromLatin1(EnumName(static_cast<PgnChessPiece>(value))).toLower();
}

QString Article(const QString& kind) { return QStringLiteral("a ") + kind; }

// Takes the marks off the end of a move ("+", "#", "!", "?") and says the check or mate they give.
QString TakeEnding(QString& move) {
    QString ending;
    // Works from the back, so marks may be stacked: "Nc6#!" loses "!" and then "#", which leaves
    // "Nc6" in the caller's string and gives ", checkmate". A "#" wins over a "+" in either order.
    while (!move.isEmpty() && (move.back() == '+' || move.back() == '#' || move.back() == '!' || move.back() == '?')) {
        if (move.back() == '#')
            ending = QStringLiteral(", checkmate");
        else if (move.back() == '+' && ending.isEmpty())
            ending = QStringLiteral(", check");
        move.chop(1);
    }
    return ending;
}

} // namespace

QString SpokenMove(bool isBlack, const QString& san, const QString& from, const QString& to, bool enPassant) {
    QString move = san;
    const QString ending = TakeEnding(move);
    const QString side = isBlack ? QStringLiteral("Black") : QStringLiteral("White");
    if (move == QLatin1String("O-O-O") || move == QLatin1String("0-0-0"))
        return side + QStringLiteral(" castles queen side") + ending + '.';
    if (move == QLatin1String("O-O") || move == QLatin1String("0-0"))
        return side + QStringLiteral(" castles king side") + ending + '.';

    QString promotion;
    // An "=" at the very end names no piece and adds no promotion; in "exd8=N" the letter is taken
    // from index 5.
    if (const int eq = move.indexOf('='); eq >= 0 && eq + 1 < move.size())
        promotion = QStringLiteral(", promotes to ") + Article(KindOf(move.at(eq + 1)));
    const QString kind = move.isEmpty() ? QStringLiteral("pawn") : KindOf(move.front());
    const bool capture = move.contains('x');
    QString text = side + ' ' + kind + ' ' + from + (capture ? QStringLiteral(" takes ") : QStringLiteral(" to ")) + to;
    if (enPassant && capture)
        text += QStringLiteral(" en passant");
    return text + promotion + ending + '.';
}

QString SpokenMove(const MovementHistoryModel& entry) {
    const QString from = entry.SourceTile ? QString::fromStdString(entry.SourceTile->ToSan()) : QString();
    const QString to = entry.DestinationTile ? QString::fromStdString(entry.DestinationTile->ToSan()) : QString();
    const QString san = QString::fromStdString(entry.PgnCommand);
    // A pawn that takes on a square that stood empty before the move takes en passant.
    bool enPassant = false;
    if (entry.DestinationTile && !san.isEmpty() && san.front().isLower() && san.contains('x'))
        for (const TileVM& before : entry.Tiles)
            if (before.Coordinates == *entry.DestinationTile) {
                // The first tile with the destination's coordinates decides; if none matches, the
                // move is told as a plain capture.
                enPassant = !before.Piece.has_value();
                break;
            }
    return SpokenMove(entry.IsBlack, san, from, to, enPassant);
}

QString SpokenSan(const QString& san) {
    QString move = san;
    const QString ending = TakeEnding(move);
    if (move == QLatin1String("O-O-O") || move == QLatin1String("0-0-0"))
        return QStringLiteral("castles queen side") + ending;
    if (move == QLatin1String("O-O") || move == QLatin1String("0-0"))
        return QStringLiteral("castles king side") + ending;
    QString promotion;
    if (const int eq = move.indexOf('='); eq >= 0) {
        if (eq + 1 < move.size())
            promotion = QStringLiteral(", promotes to ") + Article(KindOf(move.at(eq + 1)));
        // Cuts the promotion off so that the last two characters are the destination square.
        move.truncate(eq);
    }
    const bool pawn = move.isEmpty() || !move.front().isUpper();
    if (!pawn)
        move.remove(0, 1);
    // The "x" is noted before it is removed, or a capture would read as a plain move.
    const bool capture = move.contains('x');
    move.remove('x');
    // "Nbxd7" has become "bd7" here: "d7" is the destination and "b" the origin. For "Nc6" nothing
    // is left over and no origin is said.
    const QString to = move.right(2);
    // What tells two pieces of a kind apart ("Nbd7"); a pawn's file is said by its capture.
    const QString from = pawn ? QString() : move.chopped(std::min<qsizetype>(2, move.size()));
    // The letter comes from the untouched san, since move has already lost it.
    QString text = (pawn ? QStringLiteral("pawn") : KindOf(san.front()));
    if (!from.isEmpty())
        text += QStringLiteral(" from ") + from;
    return text + (capture ? QStringLiteral(" takes ") : QStringLiteral(" to ")) + to + promotion + ending;
}

QString SpokenBookLine(const QString& line) {
    // Several mates of one line: "bxc8=Q# / bxc8=R#".
    const auto mates = [](const QString& text) {
        QStringList words;
        for (const QString& mate : text.split(QStringLiteral(" / "), Qt::SkipEmptyParts))
            words << SpokenSan(mate.trimmed());
        return words.join(QStringLiteral(", or "));
    };
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1String("1... "))) { // a defence and White's mates
        const int second = text.indexOf(QLatin1String(" 2. "));
        if (second < 0)
            return text;
        QStringList replies;
        // In "1... Nb5, Nd5 2. Nc6#" second is 13: the 8 characters from index 5 are the defences,
        // and the mates start at index 17.
        for (const QString& reply : text.mid(5, second - 5).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            replies << SpokenSan(reply);
        return "After " + replies.join(QStringLiteral(" or ")) + ": " + mates(text.mid(second + 4)) + '.';
    }
    if (!text.startsWith(QLatin1String("1. ")))
        return text; // the tries' heading
    const QString rest = text.mid(3);
    const int space = rest.indexOf(' ');
    const QString first = space < 0 ? rest : rest.left(space);
    const QString after = space < 0 ? QString() : rest.mid(space + 1);
    if (first.endsWith('?')) // a try and the defence that refutes it
        return "Try: " + SpokenSan(first) + ", refuted by " + SpokenSan(after) + '.';
    QString spoken = "Key: " + SpokenSan(first) + '.';
    // The 12 characters of the opening are skipped and a closing bracket, if there, is dropped:
    // "(threat: 2. Nc6#)" leaves "Nc6#".
    if (after.startsWith(QLatin1String("(threat: 2. ")))
        spoken += " Threat: " + mates(after.mid(12).chopped(after.endsWith(')') ? 1 : 0)) + '.';
    else if (after == QLatin1String("(zugzwang)"))
        spoken += QStringLiteral(" Zugzwang.");
    return spoken;
}

// Only exactly 1 takes the singular, so 0 gives "0 queens".
QString Counted(int count, const QString& one, const QString& many) {
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

} // namespace zodi
