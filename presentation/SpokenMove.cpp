#include "presentation/SpokenMove.h"

#include "board/MovementHistoryModel.h"

namespace zodi {

namespace {

QString KindOf(QChar letter) {
    switch (letter.unicode()) {
    case 'K': return QStringLiteral("king");
    case 'Q': return QStringLiteral("queen");
    case 'R': return QStringLiteral("rook");
    case 'B': return QStringLiteral("bishop");
    case 'N': return QStringLiteral("knight");
    default: return QStringLiteral("pawn");
    }
}

QString Article(const QString& kind) { return QStringLiteral("a ") + kind; }

} // namespace

QString SpokenMove(bool isBlack, const QString& san, const QString& from, const QString& to, bool enPassant) {
    QString move = san;
    QString ending;
    while (!move.isEmpty() && (move.back() == '+' || move.back() == '#' || move.back() == '!' || move.back() == '?')) {
        if (move.back() == '#')
            ending = QStringLiteral(", checkmate");
        else if (move.back() == '+' && ending.isEmpty())
            ending = QStringLiteral(", check");
        move.chop(1);
    }
    const QString side = isBlack ? QStringLiteral("Black") : QStringLiteral("White");
    if (move == QLatin1String("O-O-O") || move == QLatin1String("0-0-0"))
        return side + QStringLiteral(" castles queen side") + ending + '.';
    if (move == QLatin1String("O-O") || move == QLatin1String("0-0"))
        return side + QStringLiteral(" castles king side") + ending + '.';

    QString promotion;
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
                enPassant = !before.Piece.has_value();
                break;
            }
    return SpokenMove(entry.IsBlack, san, from, to, enPassant);
}

QString Counted(int count, const QString& one, const QString& many) {
    return QString::number(count) + ' ' + (count == 1 ? one : many);
}

} // namespace zodi
