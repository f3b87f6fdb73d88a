#include "presentation/SquareLook.h"

#include <QCoreApplication>
#include <QStringList>

namespace zodi {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(SquareLook)
};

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
    look.Description = Join({
        {look.Selected, Words::tr("selected")},
        {tile.CanMoveTo && piece, Words::tr("can be captured")},
        {tile.CanMoveTo && !piece, Words::tr("can move here")},
        {look.LastFrom && !solution,
         context.LastMoveByBlack ? Words::tr("Black's last move, from") : Words::tr("White's last move, from")},
        {look.LastTo && !solution,
         context.LastMoveByBlack ? Words::tr("Black's last move, to") : Words::tr("White's last move, to")},
        {solution, Words::tr("part of the solution")},
        {context.PromotionSquare, Words::tr("promotion square")},
        {tile.EnPassant, Words::tr("en passant square")},
        {context.Check == CheckMark::Check, Words::tr("in check")},
        {context.Check == CheckMark::Mate, Words::tr("checkmated")},
    });
}

// A queen that another attacks, and every empty square that some queen attacks.
void QueensLook(const TileVM& tile, SquareLook& look) {
    const bool piece = look.Piece.has_value();
    look.CaptureMark = piece && tile.IsUnderAttack;
    look.Description =
        Join({{(piece && tile.IsUnderAttack) || (!piece && tile.IsHilighted), Words::tr("attacked")}});
}

void TourLook(const TileVM& tile, const SquareContext& context, SquareLook& look) {
    look.TargetDot = !look.Piece && tile.CanBeSelected;
    look.Number = context.Number;
    look.Description = Join({
        {tile.IsHilighted && context.Number > 0, Words::tr("visited as number %1").arg(context.Number)},
        {tile.IsHilighted && context.Number <= 0, Words::tr("visited")},
        {tile.CanBeSelected, Words::tr("can move here")},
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
