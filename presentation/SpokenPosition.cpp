/*
 * Describes a whole board, or one rank or file, by scanning its tiles and joining what they hold
 * into translated sentences. The board's use decides how a piece is named: by its own kind and
 * colour in a game, but simply as a queen or a knight on the riddles' boards. SpokenList joins the
 * squares in the position's sentences.
 */
#include "presentation/SpokenPosition.h"

#include <QCoreApplication>

#include <array>

#include "board/BoardVM.h"
#include "presentation/SpokenMove.h"

namespace zodi {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(SpokenPosition)
};

QString Square(const TileVM& tile) { return QString::fromStdString(tile.Coordinates.ToSan()); }

// "king f7", "rooks a1 and h1".
QString KindOnSquares(PgnChessPiece kind, const QStringList& squares) {
    return (squares.size() > 1 ? KindPlural(kind) : KindName(kind)) + ' ' + SpokenList(squares);
}

// Goes through the tiles once for each kind, so the kinds keep the fixed order and the squares
// within a kind follow the order of Tiles().
QString SidePieces(const BoardVM& board, bool black) {
    static constexpr std::array kStrongestFirst{PgnChessPiece::King,   PgnChessPiece::Queen,  PgnChessPiece::Rook,
                                                PgnChessPiece::Bishop, PgnChessPiece::Knight, PgnChessPiece::Pawn};
    QStringList kinds;
    for (PgnChessPiece kind : kStrongestFirst) {
        QStringList squares;
        for (const TileVM& tile : board.Tiles())
            if (Holds(tile.Piece, kind, black))
                squares << Square(tile);
        if (!squares.isEmpty())
            kinds << KindOnSquares(kind, squares);
    }
    const QString side = black ? Words::tr("Black") : Words::tr("White");
    return kinds.isEmpty() ? Words::tr("%1: no pieces.").arg(side) : Words::tr("%1: %2.").arg(side, kinds.join(QStringLiteral(", ")));
}

// What one square holds, as a line of a rank or file says it; empty for an empty square.
QString Content(const TileVM& tile, BoardUse use) {
    switch (use) {
    case BoardUse::Game: return tile.Piece ? PieceDisplayName(*tile.Piece) : QString();
    case BoardUse::Queens: return tile.Piece ? KindName(PgnChessPiece::Queen) : QString();
    // The piece is tested before the highlight, so the knight's own square is not called visited.
    case BoardUse::Tour: return tile.Piece ? KindName(PgnChessPiece::Knight) : tile.IsHilighted ? Words::tr("visited") : QString();
    }
    return {};
}

} // namespace

QString SpokenList(const QStringList& items) {
    // value(0) gives an empty text for an empty list, where reading the first item would be
    // invalid.
    if (items.size() < 2)
        return items.value(0);
    // Only the last item gets the "and": a1, b2 and c3 become "a1, b2" and "c3".
    return Words::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
}

QString SpokenPosition(const BoardVM& board, BoardUse use) {
    if (use == BoardUse::Game)
        return SidePieces(board, false) + ' ' + SidePieces(board, true);
    QStringList pieces, visited;
    // A tile goes into one list at most: on a tour, a highlighted square under the knight counts
    // as the knight's.
    for (const TileVM& tile : board.Tiles()) {
        if (tile.Piece)
            pieces << Square(tile);
        else if (use == BoardUse::Tour && tile.IsHilighted)
            visited << Square(tile);
    }
    if (use == BoardUse::Queens)
        return pieces.isEmpty() ? Words::tr("No queen stands.") : Words::tr("Queens on %1.").arg(SpokenList(pieces));
    const QString knight = Words::tr("Knight on %1.").arg(SpokenList(pieces));
    return visited.isEmpty() ? knight : knight + ' ' + Words::tr("Visited: %1.").arg(SpokenList(visited));
}

QString SpokenLine(const BoardVM& board, int number, bool file, BoardUse use) {
    // Checked first because number goes on to TileAt, whose result is used without a null test,
    // and to FileLetter.
    if (number < 1 || number > 8)
        return {};
    QStringList held;
    for (int step = 1; step <= 8; ++step) {
        // TileAt takes the rank first. File 3 reads (1, 3) to (8, 3), from rank 1 up; rank 7 reads
        // (7, 1) to (7, 8), from file a on.
        const TileVM* tile = file ? board.TileAt(step, number) : board.TileAt(number, step);
        if (const QString content = Content(*tile, use); !content.isEmpty())
            held << Square(*tile) + ' ' + content;
    }
    const QString name = file ? Words::tr("File %1").arg(QChar(FileLetter(number))) : Words::tr("Rank %1").arg(number);
    const QString rest = use == BoardUse::Tour ? Words::tr("the rest unvisited") : Words::tr("the rest empty");
    if (held.isEmpty())
        return Words::tr("%1: %2.").arg(name, use == BoardUse::Tour ? Words::tr("unvisited") : Words::tr("empty"));
    // Eight entries mean that each square has been named and there is no rest to mention.
    if (held.size() < 8)
        held << rest;
    return Words::tr("%1: %2.").arg(name, held.join(QStringLiteral(", ")));
}

} // namespace zodi
