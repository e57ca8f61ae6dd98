<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardNames</name>
    <message>
        <source>one %1 %2 square</source>
        <translation>un carré %1 %2</translation>
    </message>
    <message>
        <source>one %1 %2 circle</source>
        <translation>un cercle %1 %2</translation>
    </message>
    <message>
        <source>one %1 %2 triangle</source>
        <translation>un triangle %1 %2</translation>
    </message>
    <message>
        <source>two %1 %2 squares</source>
        <translation>deux carrés %1 %2</translation>
    </message>
    <message>
        <source>two %1 %2 circles</source>
        <translation>deux cercles %1 %2</translation>
    </message>
    <message>
        <source>two %1 %2 triangles</source>
        <translation>deux triangles %1 %2</translation>
    </message>
    <message>
        <source>three %1 %2 squares</source>
        <translation>trois carrés %1 %2</translation>
    </message>
    <message>
        <source>three %1 %2 circles</source>
        <translation>trois cercles %1 %2</translation>
    </message>
    <message>
        <source>three %1 %2 triangles</source>
        <translation>trois triangles %1 %2</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>one square</comment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>one circle</comment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>one triangle</comment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>two squares</comment>
        <translation>bleus</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>two circles</comment>
        <translation>bleus</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>two triangles</comment>
        <translation>bleus</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>three squares</comment>
        <translation>bleus</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>three circles</comment>
        <translation>bleus</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>three triangles</comment>
        <translation>bleus</translation>
    </message>
    <message>
        <source>green</source>
        <comment>one square</comment>
        <translation>vert</translation>
    </message>
    <message>
        <source>green</source>
        <comment>one circle</comment>
        <translation>vert</translation>
    </message>
    <message>
        <source>green</source>
        <comment>one triangle</comment>
        <translation>vert</translation>
    </message>
    <message>
        <source>green</source>
        <comment>two squares</comment>
        <translation>verts</translation>
    </message>
    <message>
        <source>green</source>
        <comment>two circles</comment>
        <translation>verts</translation>
    </message>
    <message>
        <source>green</source>
        <comment>two triangles</comment>
        <translation>verts</translation>
    </message>
    <message>
        <source>green</source>
        <comment>three squares</comment>
        <translation>verts</translation>
    </message>
    <message>
        <source>green</source>
        <comment>three circles</comment>
        <translation>verts</translation>
    </message>
    <message>
        <source>green</source>
        <comment>three triangles</comment>
        <translation>verts</translation>
    </message>
    <message>
        <source>red</source>
        <comment>one square</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>red</source>
        <comment>one circle</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>red</source>
        <comment>one triangle</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>red</source>
        <comment>two squares</comment>
        <translation>rouges</translation>
    </message>
    <message>
        <source>red</source>
        <comment>two circles</comment>
        <translation>rouges</translation>
    </message>
    <message>
        <source>red</source>
        <comment>two triangles</comment>
        <translation>rouges</translation>
    </message>
    <message>
        <source>red</source>
        <comment>three squares</comment>
        <translation>rouges</translation>
    </message>
    <message>
        <source>red</source>
        <comment>three circles</comment>
        <translation>rouges</translation>
    </message>
    <message>
        <source>red</source>
        <comment>three triangles</comment>
        <translation>rouges</translation>
    </message>
    <message>
        <source>black</source>
        <comment>one square</comment>
        <translation>noir</translation>
    </message>
    <message>
        <source>black</source>
        <comment>one circle</comment>
        <translation>noir</translation>
    </message>
    <message>
        <source>black</source>
        <comment>one triangle</comment>
        <translation>noir</translation>
    </message>
    <message>
        <source>black</source>
        <comment>two squares</comment>
        <translation>noirs</translation>
    </message>
    <message>
        <source>black</source>
        <comment>two circles</comment>
        <translation>noirs</translation>
    </message>
    <message>
        <source>black</source>
        <comment>two triangles</comment>
        <translation>noirs</translation>
    </message>
    <message>
        <source>black</source>
        <comment>three squares</comment>
        <translation>noirs</translation>
    </message>
    <message>
        <source>black</source>
        <comment>three circles</comment>
        <translation>noirs</translation>
    </message>
    <message>
        <source>black</source>
        <comment>three triangles</comment>
        <translation>noirs</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>one square</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>one circle</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>one triangle</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>two squares</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>two circles</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>two triangles</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>three squares</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>three circles</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>three triangles</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>one square</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>one circle</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>one triangle</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>two squares</comment>
        <translation>vides</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>two circles</comment>
        <translation>vides</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>two triangles</comment>
        <translation>vides</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>three squares</comment>
        <translation>vides</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>three circles</comment>
        <translation>vides</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>three triangles</comment>
        <translation>vides</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>one square</comment>
        <translation>plein</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>one circle</comment>
        <translation>plein</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>one triangle</comment>
        <translation>plein</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>two squares</comment>
        <translation>pleins</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>two circles</comment>
        <translation>pleins</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>two triangles</comment>
        <translation>pleins</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>three squares</comment>
        <translation>pleins</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>three circles</comment>
        <translation>pleins</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>three triangles</comment>
        <translation>pleins</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>one square</comment>
        <translation>hachuré</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>one circle</comment>
        <translation>hachuré</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>one triangle</comment>
        <translation>hachuré</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>two squares</comment>
        <translation>hachurés</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>two circles</comment>
        <translation>hachurés</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>two triangles</comment>
        <translation>hachurés</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>three squares</comment>
        <translation>hachurés</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>three circles</comment>
        <translation>hachurés</translation>
    </message>
    <message>
        <source>hatched</source>
        <comment>three triangles</comment>
        <translation>hachurés</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>no card</comment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>There is no audio device to play music on.</source>
        <translation>Il n’y a aucun périphérique audio pour jouer la musique.</translation>
    </message>
    <message>
        <source>Music needs a General-MIDI soundfont, and none is installed (Debian&apos;s package timgm6mb-soundfont has one).</source>
        <translation>La musique a besoin d’une banque de sons General MIDI, et aucune n’est installée (le paquet Debian timgm6mb-soundfont en contient une).</translation>
    </message>
    <message>
        <source>The soundfont &quot;%1&quot; cannot be loaded.</source>
        <translation>Impossible de charger la banque de sons «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large for a MIDI file.</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux pour un fichier MIDI.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a MIDI file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier MIDI.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a damaged or truncated MIDI file.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier MIDI endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>The sound library libtrivolo_audio.so is missing.</source>
        <translation>La bibliothèque sonore libtrivolo_audio.so est absente.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read, because %2. The game starts with its defaults.</source>
        <translation>Impossible de lire le fichier de réglages «&#xa0;%1&#xa0;», car %2. Le jeu démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be written, because %2. It keeps what it held before; not saved: %3.</source>
        <translation>Impossible d’écrire le fichier de réglages «&#xa0;%1&#xa0;», car %2. Il garde son contenu précédent&#x202f;; non enregistré&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; holds no topic %2.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» ne contient pas de rubrique %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is missing.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est absent.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il est illisible</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is too large to be a settings file</source>
        <translation>il est trop volumineux pour un fichier de réglages</translation>
    </message>
    <message>
        <source>its file system is read-only</source>
        <translation>son système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program holds its lock &quot;%1&quot; (or it cannot be read)</source>
        <translation>un autre programme détient son verrou «&#xa0;%1&#xa0;» (ou celui-ci est illisible)</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <translation>son dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; cannot be made</source>
        <translation>son verrou «&#xa0;%1&#xa0;» ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <source>No more SET possible.<byte value="xd"/>You are at the end.</source>
        <translation>Plus aucun SET possible.<byte value="xd"/>La partie est terminée.</translation>
    </message>
    <message>
        <source>No SET in the deck. Shall I mix up the deck?</source>
        <translation>Aucun SET sur la table. Je mélange&#x202f;?</translation>
    </message>
    <message>
        <source>I want to mix up the remaining cards.</source>
        <translation>Je veux mélanger les cartes restantes.</translation>
    </message>
    <message>
        <source>I start again.</source>
        <translation>Je recommence.</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>J’ai besoin d’une pause.</translation>
    </message>
    <message>
        <source>Who are the best?</source>
        <translation>Qui sont les meilleurs&#x202f;?</translation>
    </message>
    <message>
        <source>Please show me a SET.</source>
        <translation>Montre-moi un SET, s’il te plaît.</translation>
    </message>
    <message>
        <source> I want to change the options.</source>
        <translation>Je veux changer les réglages.</translation>
    </message>
    <message>
        <source>Who did these MOLLBERG GAME?</source>
        <translation>Qui a bien pu inventer ce jeu&#x202f;?</translation>
    </message>
    <message>
        <source>What&apos;s to do here?</source>
        <translation>Que faut-il faire ici&#x202f;?</translation>
    </message>
    <message>
        <source>I have enough!</source>
        <translation>J’en ai assez&#x202f;!</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <comment>the control key, as the keyboard names it</comment>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Touche&#xa0;: </translation>
    </message>
    <message>
        <source>Practice over: all cards taken in %1.</source>
        <translation>Entraînement terminé&#xa0;: toutes les cartes prises en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Practice over: no SET left, %n cards still in play.<byte value="xd"/>Time: %1.</source>
        <translation>
            <numerusform>Entraînement terminé&#xa0;: plus de SET, %n carte encore en jeu.<byte value="xd"/>Temps&#xa0;: %1.</numerusform>
            <numerusform>Entraînement terminé&#xa0;: plus de SET, %n cartes encore en jeu.<byte value="xd"/>Temps&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deal %1</source>
        <comment>a deal code follows</comment>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Puzzle of the day solved: all 8 SETs in %1.<byte value="xd"/>Hints: %2, days in a row: %3.</source>
        <translation>Énigme du jour résolue&#xa0;: les 8 SET en %1.<byte value="xd"/>Indices&#xa0;: %2, jours d’affilée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>I want to play another way.</source>
        <translation>Je veux jouer autrement.</translation>
    </message>
</context>
<context>
    <name>TBeginnerWay</name>
    <message>
        <source>No Mix is needed: twelve of these cards always hold a SET.</source>
        <translation>Pas besoin de mélanger&#xa0;: douze de ces cartes contiennent toujours un SET.</translation>
    </message>
    <message>
        <source>Beginner&apos;s deck, score: %1</source>
        <translation>Paquet débutant, points&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Table</source>
        <comment>the board, for screen readers</comment>
        <translation>Table de jeu</translation>
    </message>
</context>
<context>
    <name>TBoardReader</name>
    <message>
        <source>hidden</source>
        <comment>a card while the game is paused</comment>
        <translation>cachée</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>game running</source>
        <translation>partie en cours</translation>
    </message>
    <message>
        <source>game paused</source>
        <translation>partie en pause</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>partie terminée</translation>
    </message>
</context>
<context>
    <name>TDealCodeDlg</name>
    <message>
        <source>Play a deal by its code</source>
        <translation>Jouer une donne par son code</translation>
    </message>
    <message>
        <source>The deal&apos;s code:</source>
        <translation>Le code de la donne&#xa0;:</translation>
    </message>
    <message>
        <source>Deal it</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>Back to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>That is no deal code. A code has 14 letters and digits, like %1.</source>
        <translation>Ce n’est pas un code de donne. Un code a 14 lettres et chiffres, comme %1.</translation>
    </message>
</context>
<context>
    <name>THighscoreDlg</name>
    <message>
        <source>Trivolo - Highscore</source>
        <translation>Trivolo - Meilleurs scores</translation>
    </message>
    <message>
        <source>remove all entries</source>
        <translation>effacer toute la liste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>put in list</source>
        <translation>inscrire dans la liste</translation>
    </message>
    <message>
        <source>Close the list</source>
        <translation>Fermer la liste</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <source>Trivolo
Version %1

ein Spiel von Mollberg
a game by Mollberg

Idee, Programm, Grafik und Musik:
Mollberg Spiele

Viel Spaß beim Suchen!
Have fun finding SETs!</source>
        <translation>Trivolo
Version %1

un jeu de Mollberg

Idée, programmation, graphisme et musique&#xa0;:
Mollberg Spiele

Bonne chasse aux SET&#x202f;!</translation>
    </message>
    <message>
        <source>Back to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Statistics (T)</source>
        <translation>Statistiques (T)</translation>
    </message>
</context>
<context>
    <name>TOptionDlg</name>
    <message>
        <source>Back to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Réglages&#xa0;:</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>I speak English.</source>
        <translation>Je parle français.</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Activer ou couper les bruitages</translation>
    </message>
    <message>
        <source>Sound is on.</source>
        <translation>Bruitages activés.</translation>
    </message>
    <message>
        <source>Sound is off.</source>
        <translation>Bruitages coupés.</translation>
    </message>
    <message>
        <source>Music on or off.</source>
        <translation>Activer ou couper la musique.</translation>
    </message>
    <message>
        <source>No music files available.</source>
        <translation>Aucun fichier de musique.</translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Musique&#xa0;: </translation>
    </message>
    <message>
        <source>Music is off.</source>
        <translation>Musique coupée.</translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Changer l’arrière-plan</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Background: </source>
        <translation>Arrière-plan&#xa0;: </translation>
    </message>
    <message>
        <source>Activate/deactivate SET detector</source>
        <translation>Activer/désactiver le détecteur de SET</translation>
    </message>
    <message>
        <source>SETs will be detected.</source>
        <translation>Détecteur de SET activé.</translation>
    </message>
    <message>
        <source>SETs won&apos;t be detected.</source>
        <translation>Détecteur de SET désactivé.</translation>
    </message>
    <message>
        <source>Change the symbols&apos; colours</source>
        <translation>Changer les couleurs des symboles</translation>
    </message>
    <message>
        <source>Colours: easy to tell apart</source>
        <translation>Couleurs&#xa0;: faciles à distinguer</translation>
    </message>
    <message>
        <source>Colours: standard</source>
        <translation>Couleurs&#xa0;: standard</translation>
    </message>
</context>
<context>
    <name>TReviewChart</name>
    <message>
        <source>Seconds per SET</source>
        <translation>Secondes par SET</translation>
    </message>
    <message>
        <source>break-even %1 s</source>
        <translation>seuil de rentabilité&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>No SET. </source>
        <translation>Aucun SET. </translation>
    </message>
    <message>
        <source>%1 s: break-even</source>
        <translation>seuil de rentabilité&#xa0;: %1 s</translation>
    </message>
</context>
<context>
    <name>TReviewDlg</name>
    <message>
        <source>Your game</source>
        <translation>Ta partie</translation>
    </message>
    <message>
        <source>show after every game</source>
        <translation>afficher après chaque partie</translation>
    </message>
    <message>
        <source>Back to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1, %n SETs</source>
        <translation>
            <numerusform>Points&#xa0;: %1, %n SET</numerusform>
            <numerusform>Points&#xa0;: %1, %n SET</numerusform>
        </translation>
    </message>
    <message>
        <source>Your game, a deal played again</source>
        <translation>Ta partie, une donne rejouée</translation>
    </message>
</context>
<context>
    <name>TReviewPanel</name>
    <message>
        <source>Score: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>SETs: %1</source>
        <translation>SET&#xa0;: %1</translation>
    </message>
    <message>
        <source>Average: %1 s per SET</source>
        <translation>Moyenne&#xa0;: %1 s par SET</translation>
    </message>
    <message>
        <source>Cards left: %1</source>
        <translation>Cartes restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>10 SETs after %1</source>
        <translation>10 SET en %1</translation>
    </message>
    <message>
        <source>20 SETs after %1</source>
        <translation>20 SET en %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Indices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mixes: %1</source>
        <translation>Mélanges&#xa0;: %1</translation>
    </message>
    <message>
        <source>All cards taken</source>
        <translation>Toutes les cartes prises</translation>
    </message>
    <message>
        <source>No SET left</source>
        <translation>Plus aucun SET</translation>
    </message>
    <message>
        <source>Slowest SET: %1 s</source>
        <translation>SET le plus lent&#xa0;: %1 s</translation>
    </message>
</context>
<context>
    <name>TRulePictures</name>
    <message>
        <source>A SET: only the colour differs, everything else is alike.</source>
        <translation>Un SET&#xa0;: seule la couleur diffère, tout le reste est pareil.</translation>
    </message>
    <message>
        <source>A SET: colour and number differ, shape and fill are alike.</source>
        <translation>Un SET&#xa0;: la couleur et le nombre diffèrent, la forme et le remplissage sont pareils.</translation>
    </message>
    <message>
        <source>A SET: colour, shape and fill differ, the number is alike.</source>
        <translation>Un SET&#xa0;: la couleur, la forme et le remplissage diffèrent, le nombre est pareil.</translation>
    </message>
    <message>
        <source>A SET: all four attributes differ.</source>
        <translation>Un SET&#xa0;: les quatre caractéristiques diffèrent.</translation>
    </message>
    <message>
        <source>No SET: two cards have the same colour, the third has another.</source>
        <translation>Pas un SET&#xa0;: deux cartes ont la même couleur, la troisième une autre.</translation>
    </message>
    <message>
        <source>No SET: two cards have the same shape, the third has another.</source>
        <translation>Pas un SET&#xa0;: deux cartes ont la même forme, la troisième une autre.</translation>
    </message>
    <message>
        <source>No SET: two cards have the same fill, the third has another.</source>
        <translation>Pas un SET&#xa0;: deux cartes ont le même remplissage, la troisième un autre.</translation>
    </message>
    <message>
        <source>No SET: two cards have the same number of symbols, the third has another.</source>
        <translation>Pas un SET&#xa0;: deux cartes ont le même nombre de symboles, la troisième un autre.</translation>
    </message>
    <message>
        <source>The cards: %1.</source>
        <translation>Les cartes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Worked out: shape and fill are alike, colour and number differ.</source>
        <translation>Le calcul&#xa0;: la forme et le remplissage sont pareils, la couleur et le nombre diffèrent.</translation>
    </message>
    <message numerus="yes">
        <source>3 cards × %1 = %n points</source>
        <translation>
            <numerusform>3 cartes × %1 = %n point</numerusform>
            <numerusform>3 cartes × %1 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>2 attributes alike × %1 = %n points</source>
        <translation>
            <numerusform>2 caractéristiques pareilles × %1 = %n point</numerusform>
            <numerusform>2 caractéristiques pareilles × %1 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>2 attributes different × %1 = %n points</source>
        <translation>
            <numerusform>2 caractéristiques différentes × %1 = %n point</numerusform>
            <numerusform>2 caractéristiques différentes × %1 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With the SET detector on: %1 + %2 = %n points</source>
        <translation>
            <numerusform>Avec le détecteur de SET&#xa0;: %1 + %2 = %n point</numerusform>
            <numerusform>Avec le détecteur de SET&#xa0;: %1 + %2 = %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With the SET detector off the bonus counts twice: %1 + 2 × %2 = %n points</source>
        <translation>
            <numerusform>Sans le détecteur de SET, le bonus compte double&#xa0;: %1 + 2 × %2 = %n point</numerusform>
            <numerusform>Sans le détecteur de SET, le bonus compte double&#xa0;: %1 + 2 × %2 = %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>The buttons, each with its key: the bar above the cards, left and right, then the button of the ways to play left of the cards.</source>
        <translation>Les boutons, chacun avec sa touche&#xa0;: la barre au-dessus des cartes, à gauche et à droite, puis le bouton des façons de jouer à gauche des cartes.</translation>
    </message>
    <message>
        <source>A SET of the beginner&apos;s deck: every card is solid; colour, shape and number differ.</source>
        <translation>Un SET du paquet débutant&#xa0;: toutes les cartes sont pleines&#x202f;; la couleur, la forme et le nombre diffèrent.</translation>
    </message>
</context>
<context>
    <name>TStatsDlg</name>
    <message>
        <source>Played to the end: %1</source>
        <translation>Parties terminées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Abandoned: %1</source>
        <translation>Abandonnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>SETs: %1</source>
        <translation>SET&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Temps de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best score: %1</source>
        <translation>Meilleur score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fastest game: %1</source>
        <translation>Partie la plus rapide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best average: %1 s per SET</source>
        <translation>Meilleure moyenne&#xa0;: %1 s par SET</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Indices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mixes: %1</source>
        <translation>Mélanges&#xa0;: %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>reset statistics</source>
        <translation>effacer les statistiques</translation>
    </message>
    <message>
        <source>Back to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Last game: none played to its end yet</source>
        <translation>Dernière partie&#xa0;: aucune terminée pour l’instant</translation>
    </message>
    <message>
        <source>Delete all statistics?</source>
        <translation>Effacer toutes les statistiques&#x202f;?</translation>
    </message>
    <message>
        <source>Last game, a deal played again</source>
        <translation>Dernière partie, une donne rejouée</translation>
    </message>
    <message>
        <source>Puzzles solved: %1</source>
        <translation>Énigmes résolues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best puzzle: %1</source>
        <translation>Meilleure énigme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Days in a row: %1 (best %2)</source>
        <translation>Jours d’affilée&#xa0;: %1 (record&#xa0;: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n games played to the end, best score %2</source>
        <translation>
            <numerusform>%1&#xa0;: %n partie terminée, meilleur score %2</numerusform>
            <numerusform>%1&#xa0;: %n parties terminées, meilleur score %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWayList</name>
    <message>
        <source>Normal game</source>
        <translation>Partie normale</translation>
    </message>
    <message>
        <source>Practice game</source>
        <translation>Partie d’entraînement</translation>
    </message>
    <message>
        <source>Beginner&apos;s deck</source>
        <translation>Paquet débutant</translation>
    </message>
    <message>
        <source>Play this deal again</source>
        <translation>Rejouer cette donne</translation>
    </message>
    <message>
        <source>Play a deal by its code…</source>
        <translation>Jouer une donne par son code…</translation>
    </message>
    <message>
        <source>Puzzle of the day</source>
        <translation>Énigme du jour</translation>
    </message>
</context>
<context>
    <name>TYesNoDlg</name>
    <message>
        <source>Hurrah, you did it!</source>
        <translation>Hourra, tu as réussi&#x202f;!</translation>
    </message>
    <message>
        <source>Do you really want to give up the level?</source>
        <translation>Veux-tu vraiment abandonner ce niveau&#x202f;?</translation>
    </message>
    <message>
        <source>Do you really want to go?</source>
        <translation>Veux-tu vraiment déjà partir&#x202f;?</translation>
    </message>
    <message>
        <source>Do you really want to give up the game?</source>
        <translation>Veux-tu vraiment abandonner la partie&#x202f;?</translation>
    </message>
    <message>
        <source>Sorry, you weren&apos;t quick enough!</source>
        <translation>Dommage, tu n’as pas été assez rapide&#x202f;!</translation>
    </message>
    <message>
        <source>Congratulation, you solved all levels.</source>
        <translation>Bravo, tu as réussi tous les niveaux.</translation>
    </message>
    <message>
        <source>Sorry, game over!</source>
        <translation>Dommage, la partie est finie&#x202f;!</translation>
    </message>
    <message>
        <source>The next level is waiting!</source>
        <translation>Le niveau suivant t’attend&#x202f;!</translation>
    </message>
    <message>
        <source>Sorry, that was it!</source>
        <translation>Dommage, tu as perdu&#x202f;!</translation>
    </message>
    <message>
        <source>Game paused.<byte value="xd"/>Continue?</source>
        <translation>Partie en pause.<byte value="xd"/>On continue&#x202f;?</translation>
    </message>
    <message>
        <source>That was it!<byte value="xd"/>Repeat level?</source>
        <translation>Perdu&#x202f;!<byte value="xd"/>Recommencer le niveau&#x202f;?</translation>
    </message>
    <message>
        <source>Hurrah, you made it!<byte value="xd"/>Continue with next level?</source>
        <translation>Hourra, réussi&#x202f;!<byte value="xd"/>Passer au niveau suivant&#x202f;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Tmainform</name>
    <message>
        <source>Score:</source>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>New here? The rules show the SETs in pictures, and a practice game (%1) counts no points.</source>
        <translation>Première partie&#x202f;? Les règles montrent les SET en images, et une partie d’entraînement (%1) ne compte aucun point.</translation>
    </message>
    <message>
        <source>Practice, seconds:</source>
        <translation>Temps d’entraînement&#xa0;:</translation>
    </message>
    <message>
        <source>SETs on the table: %1</source>
        <translation>SET sur la table&#xa0;: %1</translation>
    </message>
    <message>
        <source>Practice, time played: %1, SETs on the table: %2</source>
        <translation>Entraînement, temps joué&#xa0;: %1, SET sur la table&#xa0;: %2</translation>
    </message>
    <message>
        <source>Puzzle, seconds:</source>
        <translation>Énigme, secondes&#xa0;:</translation>
    </message>
    <message>
        <source>SETs found: %1 of %2</source>
        <translation>SET trouvés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Puzzle of the day, time: %1, SETs found: %2 of %3</source>
        <translation>Énigme du jour, temps&#xa0;: %1, SET trouvés&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>That SET is found already.</source>
        <translation>Tu as déjà trouvé ce SET.</translation>
    </message>
    <message>
        <source>Show the SETs found</source>
        <translation>Montrer les SET trouvés</translation>
    </message>
    <message numerus="yes">
        <source>SET %1 of the %n found</source>
        <translation>
            <numerusform>SET %1 sur %n trouvé</numerusform>
            <numerusform>SET %1 sur les %n trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WrongPick</name>
    <message>
        <source>colour two alike, one different</source>
        <translation>deux couleurs pareilles, une différente</translation>
    </message>
    <message>
        <source>shape two alike, one different</source>
        <translation>deux formes pareilles, une différente</translation>
    </message>
    <message>
        <source>number two alike, one different</source>
        <translation>deux nombres pareils, un différent</translation>
    </message>
    <message>
        <source>fill two alike, one different</source>
        <translation>deux remplissages pareils, un différent</translation>
    </message>
    <message>
        <source>Not a SET: </source>
        <translation>Pas un SET&#xa0;: </translation>
    </message>
</context>
</TS>
