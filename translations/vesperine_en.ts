<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DeckLibrary</name>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</source>
        <translation>
            <numerusform>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</numerusform>
            <numerusform>Do you want to delete the Deck &quot;%1&quot; with its %n Card?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</source>
        <translation>
            <numerusform>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</numerusform>
            <numerusform>Do you want to delete the Deck &quot;%1&quot; with its %n Cards?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalStatistics</name>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; reading(s),</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; reading,</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; readings,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%Ln&lt;/b&gt; card(s) drawn;</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; card drawn;</numerusform>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; cards drawn;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message numerus="yes">
        <source>%Ln reading(s)</source>
        <translation>
            <numerusform>%Ln reading</numerusform>
            <numerusform>%Ln readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were exported.</source>
        <translation>
            <numerusform>%Ln reading was exported.</numerusform>
            <numerusform>%Ln readings were exported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) were added;</source>
        <translation>
            <numerusform>%Ln reading was added;</numerusform>
            <numerusform>%Ln readings were added;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln were already in the journal.</source>
        <translation>
            <numerusform>%Ln was already in the journal.</numerusform>
            <numerusform>%Ln were already in the journal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln reading(s) of &quot;%1&quot; were refused:</source>
        <translation>
            <numerusform>%Ln reading of &quot;%1&quot; was refused:</numerusform>
            <numerusform>%Ln readings of &quot;%1&quot; were refused:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpreadLibrary</name>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</source>
        <translation>
            <numerusform>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</numerusform>
            <numerusform>Do you want to delete the Spread &quot;%1&quot; with its %n card position?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</source>
        <translation>
            <numerusform>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</numerusform>
            <numerusform>Do you want to delete the Spread &quot;%1&quot; with its %n card positions?</numerusform>
        </translation>
    </message>
</context>
</TS>
