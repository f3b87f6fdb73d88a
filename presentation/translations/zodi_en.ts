<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>HostDatabaseService</name>
    <message numerus="yes">
        <source>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem(s) recovered. The damaged file is kept as %1.</source>
        <translation>
            <numerusform>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problem recovered. The damaged file is kept as %1.</numerusform>
            <numerusform>Your saved progress was damaged. A fresh copy of the problems was made and %n solved problems recovered. The damaged file is kept as %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</source>
        <translation>
            <numerusform>A new set of problems is installed. %n of your solved problems is not in it any more; the earlier file is kept as %1.</numerusform>
            <numerusform>A new set of problems is installed. %n of your solved problems are not in it any more; the earlier file is kept as %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message numerus="yes">
        <source>Due in %n days</source>
        <translation>
            <numerusform>Due in %n day</numerusform>
            <numerusform>Due in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::EightQueensRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n queen(s) to place.</source>
        <translation>
            <numerusform>%n queen to place.</numerusform>
            <numerusform>%n queens to place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All 8 queens stand, %n of them attacked.</source>
        <translation>
            <numerusform>All 8 queens stand, %n of them attacked.</numerusform>
            <numerusform>All 8 queens stand, %n of them attacked.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::GroupProblemsComponent</name>
    <message numerus="yes">
        <source>Retry, %n problem(s).</source>
        <translation>
            <numerusform>Retry, %n problem.</numerusform>
            <numerusform>Retry, %n problems.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::KnightCheckmateRiddleBehaviour</name>
    <message numerus="yes">
        <source>Black to move, %n black move(s) left.</source>
        <translation>
            <numerusform>Black to move, %n black move left.</numerusform>
            <numerusform>Black to move, %n black moves left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>White to move, %n black move(s) left.</source>
        <translation>
            <numerusform>White to move, %n black move left.</numerusform>
            <numerusform>White to move, %n black moves left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::KnightTourRiddleBehaviour</name>
    <message numerus="yes">
        <source>%n square(s) to visit.</source>
        <translation>
            <numerusform>%n square to visit.</numerusform>
            <numerusform>%n squares to visit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupItem</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2GroupsBehavior</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2PreviewItem</name>
    <message numerus="yes">
        <source>%n piece(s)</source>
        <translation>
            <numerusform>%n piece</numerusform>
            <numerusform>%n pieces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::MateIn2RiddleBehaviour</name>
    <message numerus="yes">
        <source>Full solution: %n line(s) after the Back button.</source>
        <translation>
            <numerusform>Full solution: %n line after the Back button.</numerusform>
            <numerusform>Full solution: %n lines after the Back button.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zodi::ProgressBehaviour</name>
    <message numerus="yes">
        <source>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</source>
        <translation>
            <numerusform>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n day.</numerusform>
            <numerusform>Days played: %1, %2 of them in the last 12 weeks. Current streak: %n days.</numerusform>
        </translation>
    </message>
</context>
</TS>
