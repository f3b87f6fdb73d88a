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
    const bool piece = look.Piece.has_value();
    QStringList states;

    switch (context.Use) {
    case BoardUse::Game: {
        // The colour table of the tile, with the flags that the puzzles set to show moves read as what
        // they mean here: the answer's squares are last-move marks, the solution's its own.
        TileVM shown = tile.Copy();
        shown.IsSelected = IsPlayerSelection(tile, context.ActivePlayer);
        look.Selected = shown.IsSelected;
        look.Color = Colour(shown.StateColor());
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
        break;
    }
    case BoardUse::Queens:
        // A queen that another attacks, and every empty square that some queen attacks.
        look.Color = Colour(tile.StateColor());
        look.CaptureRing = piece && tile.IsUnderAttack;
        look.ThinOutline = tile.IsHilighted;
        if ((piece && tile.IsUnderAttack) || (!piece && tile.IsHilighted))
            states << QStringLiteral("attacked");
        break;
    case BoardUse::Tour:
        look.Color = Colour(tile.StateColor());
        look.TargetDot = !piece && tile.CanBeSelected;
        look.ThinOutline = tile.IsHilighted;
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
