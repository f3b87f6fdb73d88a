#include "presentation/SquareLook.h"

#include <QStringList>

namespace zodi {

namespace {

QColor Colour(Argb c) { return QColor(c.R, c.G, c.B, c.A); }

} // namespace

bool IsPlayerSelection(const TileVM& tile, PgnPlayer activePlayer) {
    return tile.IsSelected && tile.Piece && tile.Piece->IsBlack == (activePlayer == PgnPlayer::Black);
}

SquareLook LookOf(const TileVM& tile, const SquareContext& context) {
    SquareLook look;
    look.Piece = context.PieceShown ? *context.PieceShown : tile.Piece;
    look.Focused = context.Focused;
    look.Cursor = context.Cursor;
    look.Check = context.Check;
    const bool piece = look.Piece.has_value();
    // Every board paints the tile's own colour and marker; the shapes below come on top of them.
    look.Color = Colour(tile.StateColor());
    look.Marker = !piece && tile.Marked;
    QStringList states;

    switch (context.Use) {
    case BoardUse::Game: {
        look.Selected = IsPlayerSelection(tile, context.ActivePlayer);
        look.TargetDot = !piece && tile.CanMoveTo;
        look.CaptureRing = piece && tile.CanMoveTo;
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
        if (look.Selected)
            states << QStringLiteral("selected");
        if (tile.CanMoveTo)
            states << (piece ? QStringLiteral("can be captured") : QStringLiteral("can move here"));
        const QString whose = context.LastMoveByBlack ? QStringLiteral("Black's") : QStringLiteral("White's");
        if (look.LastFrom && !solution)
            states << whose + QStringLiteral(" last move, from");
        if (look.LastTo && !solution)
            states << whose + QStringLiteral(" last move, to");
        if (solution)
            states << QStringLiteral("part of the solution");
        if (context.PromotionSquare)
            states << QStringLiteral("promotion square");
        if (tile.EnPassant)
            states << QStringLiteral("en passant square");
        if (context.Check == CheckMark::Check)
            states << QStringLiteral("in check");
        if (context.Check == CheckMark::Mate)
            states << QStringLiteral("checkmated");
        break;
    }
    case BoardUse::Queens:
        // A queen that another attacks, and every empty square that some queen attacks.
        look.CaptureRing = piece && tile.IsUnderAttack;
        if ((piece && tile.IsUnderAttack) || (!piece && tile.IsHilighted))
            states << QStringLiteral("attacked");
        break;
    case BoardUse::Tour:
        look.TargetDot = !piece && tile.CanBeSelected;
        look.Number = context.Number;
        if (tile.IsHilighted)
            states << (context.Number > 0 ? QStringLiteral("visited as number %1").arg(context.Number)
                                          : QStringLiteral("visited"));
        if (tile.CanBeSelected)
            states << QStringLiteral("can move here");
        break;
    }
    look.Description = states.join(QStringLiteral("; "));
    return look;
}

} // namespace zodi
