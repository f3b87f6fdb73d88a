#include "presentation/SquareLook.h"

#include <QStringList>

namespace zodi {

namespace {

QColor Colour(Argb c) { return QColor(c.R, c.G, c.B, c.A); }

} // namespace

bool IsPlayerSelection(const TileVM& tile, PgnPlayer activePlayer) {
    return tile.IsSelected && tile.Piece && tile.Piece->IsBlack == (activePlayer == PgnPlayer::Black);
}

namespace {

// A phrase of a square's description and whether it holds.
struct Said {
    bool Holds;
    QString Text;
};

QString Join(std::initializer_list<Said> phrases) {
    QStringList states;
    for (const Said& phrase : phrases)
        if (phrase.Holds)
            states << phrase.Text;
    return states.join(QStringLiteral("; "));
}

void GameLook(const TileVM& tile, const SquareContext& context, SquareLook& look) {
    const bool piece = look.Piece.has_value();
    look.Selected = IsPlayerSelection(tile, context.ActivePlayer);
    look.TargetDot = !piece && tile.CanMoveTo;
    look.CaptureMark = piece && tile.CanMoveTo;
    // A shown solution keeps no history of its own: its move is drawn from the puzzle's marks, with
    // the same shapes as a last move.
    const bool solution = context.SolutionShown && (tile.Marked || tile.IsHilighted) && !context.PromotionSquare;
    if (context.SolutionShown) {
        look.LastFrom = solution && tile.Marked;
        look.LastTo = solution && !tile.Marked;
    } else {
        look.LastFrom = context.LastMove == LastMoveMark::From;
        look.LastTo = context.LastMove == LastMoveMark::To;
    }
    look.ThinOutline = context.PromotionSquare || solution;
    const QString whose = context.LastMoveByBlack ? QStringLiteral("Black's") : QStringLiteral("White's");
    look.Description = Join({
        {look.Selected, QStringLiteral("selected")},
        {tile.CanMoveTo && piece, QStringLiteral("can be captured")},
        {tile.CanMoveTo && !piece, QStringLiteral("can move here")},
        {look.LastFrom && !solution, whose + QStringLiteral(" last move, from")},
        {look.LastTo && !solution, whose + QStringLiteral(" last move, to")},
        {solution, QStringLiteral("part of the solution")},
        {context.PromotionSquare, QStringLiteral("promotion square")},
        {tile.EnPassant, QStringLiteral("en passant square")},
        {context.Check == CheckMark::Check, QStringLiteral("in check")},
        {context.Check == CheckMark::Mate, QStringLiteral("checkmated")},
    });
}

// A queen that another attacks, and every empty square that some queen attacks.
void QueensLook(const TileVM& tile, SquareLook& look) {
    const bool piece = look.Piece.has_value();
    look.CaptureMark = piece && tile.IsUnderAttack;
    look.Description =
        Join({{(piece && tile.IsUnderAttack) || (!piece && tile.IsHilighted), QStringLiteral("attacked")}});
}

void TourLook(const TileVM& tile, const SquareContext& context, SquareLook& look) {
    look.TargetDot = !look.Piece && tile.CanBeSelected;
    look.Number = context.Number;
    look.Description = Join({
        {tile.IsHilighted && context.Number > 0, QStringLiteral("visited as number %1").arg(context.Number)},
        {tile.IsHilighted && context.Number <= 0, QStringLiteral("visited")},
        {tile.CanBeSelected, QStringLiteral("can move here")},
    });
}

} // namespace

SquareLook LookOf(const TileVM& tile, const SquareContext& context) {
    SquareLook look;
    look.Piece = context.PieceShown ? *context.PieceShown : tile.Piece;
    look.Focused = context.Focused;
    look.Cursor = context.Cursor;
    look.Check = context.Check;
    // Every board paints the tile's own colour and marker; the shapes of its use come on top of them.
    look.Color = Colour(tile.StateColor());
    look.Marker = !look.Piece && tile.Marked;
    switch (context.Use) {
    case BoardUse::Game: GameLook(tile, context, look); break;
    case BoardUse::Queens: QueensLook(tile, look); break;
    case BoardUse::Tour: TourLook(tile, context, look); break;
    }
    return look;
}

} // namespace zodi
