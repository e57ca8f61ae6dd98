<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainTexts</name>
    <message numerus="yes">
        <source>Practice over: no SET left, %n cards still in play.<byte value="xd"/>Time: %1.</source>
        <translation>
            <numerusform>Practice over: no SET left, %n card still in play.<byte value="xd"/>Time: %1.</numerusform>
            <numerusform>Practice over: no SET left, %n cards still in play.<byte value="xd"/>Time: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TReviewDlg</name>
    <message numerus="yes">
        <source>Score: %1, %n SETs</source>
        <translation>
            <numerusform>Score: %1, %n SET</numerusform>
            <numerusform>Score: %1, %n SETs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRulePictures</name>
    <message numerus="yes">
        <source>3 cards × %1 = %n points</source>
        <translation>
            <numerusform>3 cards × %1 = %n point</numerusform>
            <numerusform>3 cards × %1 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>2 attributes alike × %1 = %n points</source>
        <translation>
            <numerusform>2 attributes alike × %1 = %n point</numerusform>
            <numerusform>2 attributes alike × %1 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>2 attributes different × %1 = %n points</source>
        <translation>
            <numerusform>2 attributes different × %1 = %n point</numerusform>
            <numerusform>2 attributes different × %1 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With the SET detector on: %1 + %2 = %n points</source>
        <translation>
            <numerusform>With the SET detector on: %1 + %2 = %n point</numerusform>
            <numerusform>With the SET detector on: %1 + %2 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With the SET detector off the bonus counts twice: %1 + 2 × %2 = %n points</source>
        <translation>
            <numerusform>With the SET detector off the bonus counts twice: %1 + 2 × %2 = %n point</numerusform>
            <numerusform>With the SET detector off the bonus counts twice: %1 + 2 × %2 = %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStatsDlg</name>
    <message numerus="yes">
        <source>%1: %n games played to the end, best score %2</source>
        <translation>
            <numerusform>%1: %n game played to the end, best score %2</numerusform>
            <numerusform>%1: %n games played to the end, best score %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tmainform</name>
    <message numerus="yes">
        <source>SET %1 of the %n found</source>
        <translation>
            <numerusform>SET %1 of %n found</numerusform>
            <numerusform>SET %1 of the %n found</numerusform>
        </translation>
    </message>
</context>
</TS>
