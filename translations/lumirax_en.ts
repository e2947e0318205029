<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: lumirax [--language de|en] [--help | --version]

LUMIRAX zeigt, wie eine ebene Lichtwelle an der Grenzfläche zweier Medien
reflektiert und gebrochen wird. Das Programm nimmt keine weiteren Argumente;
Qts eigene Optionen (etwa -platform oder -display) gelten wie in jedem
Qt-Programm.

  --language de|en  in dieser Sprache (sonst die in Extras gewählte, die
                    des Systems oder Deutsch)
  --help            diese Hilfe zeigen
  --version         die Version zeigen

Tabellen und Bilder für Arbeitsblätter: lumirax-export --help
</source>
        <translation>Usage: lumirax [--language de|en] [--help | --version]

LUMIRAX shows how a plane light wave is reflected and refracted at the
boundary between two media. The program takes no further arguments; Qt&apos;s own
options (such as -platform or -display) work as in every Qt program.

  --language de|en  in this language (else the one chosen in Extras, the
                    system&apos;s, or German)
  --help            show this help
  --version         show the version

Tables and pictures for worksheets: lumirax-export --help
</translation>
    </message>
    <message>
        <source>Die Qt-Plattform „%1“ gibt es nicht.</source>
        <translation>There is no Qt platform “%1”.</translation>
    </message>
    <message>
        <source>Die Qt-Plattform „%1“ gibt es nicht; vorhanden sind: %2.</source>
        <translation>There is no Qt platform “%1”; the ones there are: %2.</translation>
    </message>
    <message>
        <source>Die Anzeige %1 ist nicht erreichbar, die Qt-Plattform „%2“ startet nicht.</source>
        <translation>The display %1 cannot be reached, the Qt platform “%2” does not start.</translation>
    </message>
    <message>
        <source>Keine grafische Anzeige: DISPLAY ist nicht gesetzt, die Qt-Plattform „%1“ startet nicht.</source>
        <translation>No graphical display: DISPLAY is not set, the Qt platform “%1” does not start.</translation>
    </message>
    <message>
        <source>Keine Wayland-Anzeige: WAYLAND_DISPLAY ist nicht gesetzt, die Qt-Plattform „%1“ startet nicht.</source>
        <translation>No Wayland display: WAYLAND_DISPLAY is not set, the Qt platform “%1” does not start.</translation>
    </message>
    <message>
        <source>Die Qt-Plattform „%1“ startet nicht.</source>
        <translation>The Qt platform “%1” does not start.</translation>
    </message>
    <message>
        <source>unbekanntes Argument „%1“ (lumirax --help zeigt die Aufrufform)</source>
        <translation>unknown argument “%1” (lumirax --help shows the usage)</translation>
    </message>
    <message>
        <source>--language nimmt de oder en, nicht „%1“</source>
        <translation>--language takes de or en, not “%1”</translation>
    </message>
    <message>
        <source>die Standardausgabe ist geschlossen</source>
        <translation>standard output is closed</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht ausgegeben werden: %1.</source>
        <translation>The help could not be written: %1.</translation>
    </message>
    <message>
        <source>Die Version konnte nicht ausgegeben werden: %1.</source>
        <translation>The version could not be written: %1.</translation>
    </message>
    <message>
        <source>Die Anzeige „%1“ (-display) ist nicht erreichbar, die Qt-Plattform „%2“ startet nicht.</source>
        <translation>The display “%1” (-display) cannot be reached, the Qt platform “%2” does not start.</translation>
    </message>
</context>
<context>
    <name>Buch</name>
    <message>
        <source>erster Stoff, v₁</source>
        <translation>first medium, v₁</translation>
    </message>
    <message>
        <source>zweiter Stoff, v₂ = v₁ / n</source>
        <translation>second medium, v₂ = v₁ / n</translation>
    </message>
    <message>
        <source>einfallende Wellenfront AB′, gebrochene Wellenfront CB</source>
        <translation>incident wavefront AB′, refracted wavefront CB</translation>
    </message>
    <message>
        <source>erster Stoff (n₁)</source>
        <translation>first medium (n₁)</translation>
    </message>
    <message>
        <source>zweiter Stoff (n₂)</source>
        <translation>second medium (n₂)</translation>
    </message>
    <message>
        <source>⊗ E⊥ zeigt in die Zeichenebene hinein</source>
        <translation>⊗ E⊥ points into the page</translation>
    </message>
    <message>
        <source>Arbeitsblätter</source>
        <translation>Worksheets</translation>
    </message>
    <message>
        <source>Für Lehrkräfte</source>
        <translation>For teachers</translation>
    </message>
    <message>
        <source>Das Buch</source>
        <translation>The book</translation>
    </message>
    <message>
        <source>siehe</source>
        <translation>see</translation>
    </message>
    <message>
        <source>(siehe im Buch: </source>
        <translation>(see the book: </translation>
    </message>
    <message>
        <source>Hilfe:</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>(Hilfe im Buch: </source>
        <translation>(Help in the book: </translation>
    </message>
    <message>
        <source>(im Buch: </source>
        <translation>(in the book: </translation>
    </message>
    <message>
        <source>Name: ____________________   Klasse: ______   Datum: __________</source>
        <translation>Name: ____________________   Class: ______   Date: __________</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Using the program</translation>
    </message>
    <message>
        <source>Warum das Licht bricht</source>
        <translation>Why light is refracted</translation>
    </message>
    <message>
        <source>Brechungsgesetz</source>
        <translation>Snell&apos;s law</translation>
    </message>
    <message>
        <source>Fresnelsche Formeln</source>
        <translation>Fresnel equations</translation>
    </message>
    <message>
        <source>Woher die Fresnelschen Formeln kommen</source>
        <translation>Where the Fresnel equations come from</translation>
    </message>
    <message>
        <source>Amplituden und Phasensprung</source>
        <translation>Amplitudes and phase change</translation>
    </message>
    <message>
        <source>Brewster-Winkel</source>
        <translation>Brewster&apos;s angle</translation>
    </message>
    <message>
        <source>Totalreflexion</source>
        <translation>Total internal reflection</translation>
    </message>
    <message>
        <source>Polarisation durch Reflexion</source>
        <translation>Polarisation by reflection</translation>
    </message>
    <message>
        <source>Grenzfälle</source>
        <translation>Limiting cases</translation>
    </message>
    <message>
        <source>Das Bild</source>
        <translation>The picture</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Experiments</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Formelsammlung</source>
        <translation>Formula sheet</translation>
    </message>
    <message>
        <source>Glossar</source>
        <translation>Glossary</translation>
    </message>
    <message>
        <source>Anhang: Zur Rechnung im Programm</source>
        <translation>Appendix: How the program calculates</translation>
    </message>
    <message>
        <source>Für Lehrkräfte: Beobachtungen und Lösungen</source>
        <translation>For teachers: observations and solutions</translation>
    </message>
    <message>
        <source>n = %1 bei %2 bis %3</source>
        <translation>n = %1 at %2 to %3</translation>
    </message>
    <message>
        <source>n = %1 bei %2</source>
        <translation>n = %1 at %2</translation>
    </message>
    <message>
        <source>Für Lehrkräfte zu den Blättern:</source>
        <translation>For teachers, to the sheets:</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>R∥ = %1 bei %2</source>
        <translation>R∥ = %1 at %2</translation>
    </message>
    <message>
        <source>Bei %1 zeigt &lt;b&gt;Ausfall:&lt;/b&gt; %2</source>
        <translation>At %1, &lt;b&gt;Refraction:&lt;/b&gt; shows %2</translation>
    </message>
</context>
<context>
    <name>Kurvenbild</name>
    <message>
        <source>Einfallswinkel in °</source>
        <translation>Angle of incidence in °</translation>
    </message>
    <message>
        <source>Rel. Brechzahl %1</source>
        <translation>Relative index %1</translation>
    </message>
    <message>
        <source>vergrößert</source>
        <translation>enlarged</translation>
    </message>
    <message>
        <source>Amplitude: Feldstärke zur einfallenden</source>
        <translation>Amplitude: field relative to the incident</translation>
    </message>
    <message>
        <source>Anteil der Lichtleistung</source>
        <translation>Share of the light&apos;s power</translation>
    </message>
    <message>
        <source>Brewster-Winkel %1</source>
        <translation>Brewster angle %1</translation>
    </message>
    <message>
        <source>Grenzwinkel %1</source>
        <translation>Critical angle %1</translation>
    </message>
    <message>
        <source>Phase in °</source>
        <translation>Phase in °</translation>
    </message>
    <message>
        <source>Nichts wird reflektiert: keine Phase.</source>
        <translation>Nothing is reflected: no phase.</translation>
    </message>
    <message>
        <source>LUMIRAX: Phasen der Reflexion, Rel. Brechzahl %1</source>
        <translation>LUMIRAX: phases of reflection, relative index %1</translation>
    </message>
    <message>
        <source>LUMIRAX: r und t, Rel. Brechzahl %1</source>
        <translation>LUMIRAX: r and t, relative index %1</translation>
    </message>
    <message>
        <source>LUMIRAX: R und T, Rel. Brechzahl %1</source>
        <translation>LUMIRAX: R and T, relative index %1</translation>
    </message>
</context>
<context>
    <name>Polarisation</name>
    <message>
        <source>Einfall,P_reflektiert,P_gebrochen,Phase_senkrecht,Phase_parallel,Phasendifferenz,Eindringtiefe</source>
        <translation>Incidence,P_reflected,P_transmitted,Phase_perpendicular,Phase_parallel,Phase_difference,Penetration_depth</translation>
    </message>
</context>
<context>
    <name>Stoffe</name>
    <message>
        <source>Luft</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Eis</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Ethanol</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <source>Quarzglas</source>
        <translation>Fused silica</translation>
    </message>
    <message>
        <source>Acrylglas (PMMA)</source>
        <translation>Acrylic glass (PMMA)</translation>
    </message>
    <message>
        <source>Kronglas (N-BK7)</source>
        <translation>Crown glass (N-BK7)</translation>
    </message>
    <message>
        <source>Flintglas (F2)</source>
        <translation>Flint glass (F2)</translation>
    </message>
    <message>
        <source>Diamant</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>404.7 nm (h, Quecksilber, violett)</source>
        <translation>404.7 nm (h, mercury, violet)</translation>
    </message>
    <message>
        <source>486.1 nm (F, Wasserstoff, blau)</source>
        <translation>486.1 nm (F, hydrogen, blue)</translation>
    </message>
    <message>
        <source>546.1 nm (e, Quecksilber, grün)</source>
        <translation>546.1 nm (e, mercury, green)</translation>
    </message>
    <message>
        <source>587.6 nm (d, Helium, gelb)</source>
        <translation>587.6 nm (d, helium, yellow)</translation>
    </message>
    <message>
        <source>589.3 nm (D, Natrium, gelb)</source>
        <translation>589.3 nm (D, sodium, yellow)</translation>
    </message>
    <message>
        <source>656.3 nm (C, Wasserstoff, rot)</source>
        <translation>656.3 nm (C, hydrogen, red)</translation>
    </message>
</context>
<context>
    <name>TAnwendung</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TEllipsenbild</name>
    <message>
        <source>Schwingungsform des einfallenden, reflektierten und gebrochenen Lichts</source>
        <translation>Vibration of the incident, reflected and refracted light</translation>
    </message>
    <message>
        <source>einfallend</source>
        <translation>incident</translation>
    </message>
    <message>
        <source>reflektiert</source>
        <translation>reflected</translation>
    </message>
    <message>
        <source>gebrochen</source>
        <translation>refracted</translation>
    </message>
    <message>
        <source>kein Licht</source>
        <translation>no light</translation>
    </message>
</context>
<context>
    <name>THauptform</name>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Kurven R(α), T(α)</source>
        <translation>&amp;Curves R(α), T(α)</translation>
    </message>
    <message>
        <source>&amp;Stoffe …</source>
        <translation>&amp;Materials …</translation>
    </message>
    <message>
        <source>&amp;Bild speichern …</source>
        <translation>Save &amp;picture …</translation>
    </message>
    <message>
        <source>Bild k&amp;opieren</source>
        <translation>C&amp;opy picture</translation>
    </message>
    <message>
        <source>&amp;Tabelle speichern …</source>
        <translation>Save &amp;table …</translation>
    </message>
    <message>
        <source>&amp;Polarisation …</source>
        <translation>Pola&amp;risation …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1
Das Bild wird als PNG gespeichert; sein Name endet auf „.png“.</source>
        <translation>The picture could not be saved:
%1
The picture is saved as PNG; its name ends in “.png”.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1
%2</source>
        <translation>The picture could not be saved:
%1
%2</translation>
    </message>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht gespeichert werden:
%1
%2</source>
        <translation>The table could not be saved:
%1
%2</translation>
    </message>
    <message>
        <source> &amp;Datei </source>
        <translation> &amp;File </translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source> &amp;Bild-Menü </source>
        <translation> &amp;Picture menu </translation>
    </message>
    <message>
        <source>    &amp;an</source>
        <translation>    &amp;on</translation>
    </message>
    <message>
        <source>   a&amp;us</source>
        <translation>   o&amp;ff</translation>
    </message>
    <message>
        <source>Reflexionsvermögen</source>
        <translation>Reflectivity</translation>
    </message>
    <message>
        <source>  &amp;anzeigen</source>
        <translation>  &amp;show</translation>
    </message>
    <message>
        <source>      a&amp;us</source>
        <translation>      o&amp;ff</translation>
    </message>
    <message>
        <source>Durchlässigkeit</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <source>anzeigen</source>
        <translation>show</translation>
    </message>
    <message>
        <source>     aus</source>
        <translation>     off</translation>
    </message>
    <message>
        <source>  Theorie / Hilfe</source>
        <translation>  Theory / Help</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Schieben</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Drehung um z-Achse</source>
        <translation>Rotation about the z axis</translation>
    </message>
    <message>
        <source>WINKEL</source>
        <translation>ANGLES</translation>
    </message>
    <message>
        <source>Einfall:</source>
        <translation>Incidence:</translation>
    </message>
    <message>
        <source>Ausfall:</source>
        <translation>Refraction:</translation>
    </message>
    <message>
        <source>Rel. Brechzahl</source>
        <translation>Rel. index</translation>
    </message>
    <message>
        <source>Reflexionsvermögen:</source>
        <translation>Reflectivity:</translation>
    </message>
    <message>
        <source>E    senkr.    /    parallel </source>
        <translation>E    perp.    /    parallel </translation>
    </message>
    <message>
        <source>    zur Einfallsebene</source>
        <translation>    to plane of incidence</translation>
    </message>
    <message>
        <source>Reflexionsgrad:</source>
        <translation>Reflectance:</translation>
    </message>
    <message>
        <source>Durchlässigkeit:</source>
        <translation>Transmittance:</translation>
    </message>
    <message>
        <source>%1 bis %2%5, in Schritten von %3, Bild auf und ab %4</source>
        <translation>%1 to %2%5, in steps of %3, page up and down %4</translation>
    </message>
    <message>
        <source>Menüleiste</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>Bild-Menü an</source>
        <translation>Picture menu on</translation>
    </message>
    <message>
        <source>Bild-Menü aus</source>
        <translation>Picture menu off</translation>
    </message>
    <message>
        <source>Reflexionsvermögen anzeigen</source>
        <translation>Show reflectivity</translation>
    </message>
    <message>
        <source>Reflexionsvermögen aus</source>
        <translation>Reflectivity off</translation>
    </message>
    <message>
        <source>Durchlässigkeit anzeigen</source>
        <translation>Show transmittance</translation>
    </message>
    <message>
        <source>Durchlässigkeit aus</source>
        <translation>Transmittance off</translation>
    </message>
    <message>
        <source>Theorie / Hilfe</source>
        <translation>Theory / Help</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bild-Menü</source>
        <translation>Picture menu</translation>
    </message>
    <message>
        <source>Bild der Lichtwelle an der Grenzfläche</source>
        <translation>Picture of the light wave at the boundary</translation>
    </message>
    <message>
        <source>Das Bild drehen, schieben und in der Größe ändern</source>
        <translation>Rotate, shift and resize the picture</translation>
    </message>
    <message>
        <source>Drehung um die x-Achse vergrößern</source>
        <translation>Increase the rotation about the x axis</translation>
    </message>
    <message>
        <source>Drehung um die x-Achse verkleinern</source>
        <translation>Decrease the rotation about the x axis</translation>
    </message>
    <message>
        <source>Drehung um die y-Achse vergrößern</source>
        <translation>Increase the rotation about the y axis</translation>
    </message>
    <message>
        <source>Drehung um die y-Achse verkleinern</source>
        <translation>Decrease the rotation about the y axis</translation>
    </message>
    <message>
        <source>Drehung um die z-Achse vergrößern</source>
        <translation>Increase the rotation about the z axis</translation>
    </message>
    <message>
        <source>Drehung um die z-Achse verkleinern</source>
        <translation>Decrease the rotation about the z axis</translation>
    </message>
    <message>
        <source>Bild nach oben schieben</source>
        <translation>Shift the picture up</translation>
    </message>
    <message>
        <source>Bild nach links schieben</source>
        <translation>Shift the picture left</translation>
    </message>
    <message>
        <source>Bild nach rechts schieben</source>
        <translation>Shift the picture right</translation>
    </message>
    <message>
        <source>Bild nach unten schieben</source>
        <translation>Shift the picture down</translation>
    </message>
    <message>
        <source>Bild vergrößern</source>
        <translation>Enlarge the picture</translation>
    </message>
    <message>
        <source>Bild verkleinern</source>
        <translation>Reduce the picture</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Einfallswinkel und relative Brechzahl einstellen</source>
        <translation>Set the angle of incidence and the relative index</translation>
    </message>
    <message>
        <source>Einfallswinkel</source>
        <translation>Angle of incidence</translation>
    </message>
    <message>
        <source>Relative Brechzahl</source>
        <translation>Relative index</translation>
    </message>
    <message>
        <source>Reflexionsgrad und Durchlässigkeit</source>
        <translation>Reflectance and transmittance</translation>
    </message>
    <message>
        <source>Brechungswinkel</source>
        <translation>Angle of refraction</translation>
    </message>
    <message>
        <source>Reflexionsvermögen senkrecht zur Einfallsebene</source>
        <translation>Reflectivity perpendicular to the plane of incidence</translation>
    </message>
    <message>
        <source>Reflexionsvermögen parallel zur Einfallsebene</source>
        <translation>Reflectivity parallel to the plane of incidence</translation>
    </message>
    <message>
        <source>Reflexionsgrad</source>
        <translation>Reflectance</translation>
    </message>
    <message>
        <source>Summe aus Reflexionsgrad und Durchlässigkeit</source>
        <translation>Sum of reflectance and transmittance</translation>
    </message>
    <message>
        <source>Sie geht ungebrochen hindurch.</source>
        <translation>It passes through unrefracted.</translation>
    </message>
    <message>
        <source>Sie wird total reflektiert.</source>
        <translation>It is totally reflected.</translation>
    </message>
    <message>
        <source>Sie wird teilweise reflektiert und unter dem Brechungswinkel %1 gebrochen.</source>
        <translation>It is partly reflected and refracted at the angle of refraction %1.</translation>
    </message>
    <message>
        <source>Feldamplituden: reflektiert r⊥ %1, r∥ %2; durchgelassen t⊥ %3, t∥ %4.</source>
        <translation>Field amplitudes: reflected r⊥ %1, r∥ %2; transmitted t⊥ %3, t∥ %4.</translation>
    </message>
    <message>
        <source>Eine ebene Lichtwelle trifft unter dem Einfallswinkel %1 auf die Grenzfläche zu einem Stoff der relativen Brechzahl %2. %3 Reflexionsgrad %4, Durchlässigkeit %5. %6 Zu sehen sind die Strahlen, ihre Wellenfronten und die elektrischen Feldvektoren.</source>
        <translation>A plane light wave meets the boundary to a medium of relative index %2 at the angle of incidence %1. %3 Reflectance %4, transmittance %5. %6 The picture shows the rays, their wave fronts and the electric field vectors.</translation>
    </message>
    <message>
        <source>&amp;Für Lehrkräfte …</source>
        <translation>&amp;For teachers …</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Der Browser gibt seine Zwischenablage nur Seiten über https oder von diesem Rechner; das Bild bleibt in LUMIRAX.</source>
        <translation>The browser gives its clipboard only to pages over https or from this computer; the picture stays in LUMIRAX.</translation>
    </message>
</context>
<context>
    <name>THilfefenster</name>
    <message>
        <source>LUMIRAX – Theorie / Hilfe</source>
        <translation>LUMIRAX – Theory / Help</translation>
    </message>
    <message>
        <source>Das Thema „%1“ steht nicht in der Hilfedatei „%2“.</source>
        <translation>The topic “%1” is not in the help file “%2”.</translation>
    </message>
    <message>
        <source>Die Hilfeseite „%1“ ist keine gewöhnliche Datei und wird nicht gelesen.</source>
        <translation>The help page “%1” is not a regular file and is not read.</translation>
    </message>
    <message>
        <source>Die Hilfeseite „%1“ kann nicht gelesen werden: %2.</source>
        <translation>The help page “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden; gesucht wurde in keinem Ordner.</source>
        <translation>The help file “%1” was not found; no folder was searched.</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden; gesucht wurde in %2.</source>
        <translation>The help file “%1” was not found; searched in %2.</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>← &amp;Zurück</source>
        <translation>← &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor →</source>
        <translation>&amp;Forward →</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Zur vorigen Seite (Alt+←)</source>
        <translation>To the previous page (Alt+←)</translation>
    </message>
    <message>
        <source>Zur nächsten Seite (Alt+→)</source>
        <translation>To the next page (Alt+→)</translation>
    </message>
    <message>
        <source>Zum Inhalt (Alt+Pos1)</source>
        <translation>To the contents (Alt+Home)</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>Save as P&amp;DF …</translation>
    </message>
    <message>
        <source>Diese Seite drucken (Strg+P)</source>
        <translation>Print this page (Ctrl+P)</translation>
    </message>
    <message>
        <source>Diese Seite als PDF-Datei speichern</source>
        <translation>Save this page as a PDF file</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Hilfe&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Help&lt;/h2&gt;&lt;p&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Es ist keine Seite geöffnet.</source>
        <translation>No page is open.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben.</source>
        <translation>The file “%1” could not be written.</translation>
    </message>
    <message>
        <source>Seite drucken</source>
        <translation>Print page</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>TKurvenfenster</name>
    <message>
        <source>Kurven R(α), T(α)</source>
        <translation>Curves R(α), T(α)</translation>
    </message>
    <message>
        <source>Klicken oder Ziehen im Bild stellt den Einfallswinkel ein; die Pfeiltasten, Bild auf/ab, Pos 1 und Ende wirken wie am Rollbalken.</source>
        <translation>Clicking or dragging in the plot sets the angle of incidence; the arrow keys, Page Up/Down, Home and End work as on the scrollbar.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Kurvenfenster schließen</source>
        <translation>Close the curves window</translation>
    </message>
</context>
<context>
    <name>TKurvenflaeche</name>
    <message>
        <source>Kurven R(α), T(α)</source>
        <translation>Curves R(α), T(α)</translation>
    </message>
    <message>
        <source>Einfallswinkel %1: R⊥ %2, R∥ %3, R %4, T %5</source>
        <translation>Angle of incidence %1: R⊥ %2, R∥ %3, R %4, T %5</translation>
    </message>
    <message>
        <source>Rel. Brechzahl %1, %2</source>
        <translation>Relative index %1, %2</translation>
    </message>
</context>
<context>
    <name>TPhasenflaeche</name>
    <message>
        <source>Phasen der Reflexion über dem Einfallswinkel</source>
        <translation>Phases of reflection against the angle of incidence</translation>
    </message>
</context>
<context>
    <name>TPolarisationsfenster</name>
    <message>
        <source>Reflektiert</source>
        <translation>Reflected</translation>
    </message>
    <message>
        <source>Gebrochen</source>
        <translation>Refracted</translation>
    </message>
    <message>
        <source>kein Licht</source>
        <translation>no light</translation>
    </message>
    <message>
        <source>unpolarisiert</source>
        <translation>unpolarised</translation>
    </message>
    <message>
        <source>linear polarisiert, Azimut %1</source>
        <translation>linearly polarised, azimuth %1</translation>
    </message>
    <message>
        <source>teilweise polarisiert, Vorzugsrichtung %1</source>
        <translation>partly polarised, preferred direction %1</translation>
    </message>
    <message>
        <source>linear, Azimut %1</source>
        <translation>linear, azimuth %1</translation>
    </message>
    <message>
        <source>dreht von parallel nach senkrecht</source>
        <translation>turning from parallel to perpendicular</translation>
    </message>
    <message>
        <source>dreht von senkrecht nach parallel</source>
        <translation>turning from perpendicular to parallel</translation>
    </message>
    <message>
        <source>zirkular, %1</source>
        <translation>circular, %1</translation>
    </message>
    <message>
        <source>elliptisch, Azimut %1, Elliptizität %2, %3</source>
        <translation>elliptical, azimuth %1, ellipticity %2, %3</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Einfallendes Licht</source>
        <translation>Incident light</translation>
    </message>
    <message>
        <source>&amp;unpolarisiert</source>
        <translation>&amp;unpolarised</translation>
    </message>
    <message>
        <source>&amp;linear polarisiert, Azimut ψ:</source>
        <translation>&amp;linearly polarised, azimuth ψ:</translation>
    </message>
    <message>
        <source>Analysator, Winkel φ gegen die Einfallsebene</source>
        <translation>Analyser, angle φ to the plane of incidence</translation>
    </message>
    <message>
        <source>dunkelste Stellung</source>
        <translation>darkest position</translation>
    </message>
    <message>
        <source>im &amp;reflektierten Strahl:</source>
        <translation>in the &amp;reflected beam:</translation>
    </message>
    <message>
        <source>im &amp;gebrochenen Strahl:</source>
        <translation>in the re&amp;fracted beam:</translation>
    </message>
    <message>
        <source>Analysator im reflektierten Strahl auf die dunkelste Stellung drehen</source>
        <translation>Turn the analyser in the reflected beam to its darkest position</translation>
    </message>
    <message>
        <source>Analysator im gebrochenen Strahl auf die dunkelste Stellung drehen</source>
        <translation>Turn the analyser in the refracted beam to its darkest position</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Polarisationsgrad</source>
        <translation>Degree of polarisation</translation>
    </message>
    <message>
        <source>hinter dem Analysator</source>
        <translation>behind the analyser</translation>
    </message>
    <message>
        <source>Unpolarisiert trägt jede Schwingungsrichtung die Hälfte: I⊥ = R⊥&#xa0;/&#xa0;2, I∥ = R∥&#xa0;/&#xa0;2 (gebrochen T⊥&#xa0;/&#xa0;2, T∥&#xa0;/&#xa0;2).</source>
        <translation>Unpolarised, each direction of vibration carries half: I⊥ = R⊥&#xa0;/&#xa0;2, I∥ = R∥&#xa0;/&#xa0;2 (refracted T⊥&#xa0;/&#xa0;2, T∥&#xa0;/&#xa0;2).</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Polarisationsfenster schließen</source>
        <translation>Close the polarisation window</translation>
    </message>
    <message>
        <source>Die Pfeiltasten, Bild auf/ab, Pos 1 und Ende drehen den gewählten Schieber; im Phasenbild stellen sie den Einfallswinkel ein.</source>
        <translation>The arrow keys, Page Up/Down, Home and End turn the chosen slider; in the phase plot they set the angle of incidence.</translation>
    </message>
    <message>
        <source>Azimut des einfallenden Lichts %1</source>
        <translation>Azimuth of the incident light %1</translation>
    </message>
    <message>
        <source>0 ° schwingt parallel, 90 ° senkrecht zur Einfallsebene</source>
        <translation>0 ° vibrates parallel, 90 ° perpendicular to the plane of incidence</translation>
    </message>
    <message>
        <source>Einfallendes Licht unpolarisiert</source>
        <translation>Incident light unpolarised</translation>
    </message>
    <message>
        <source>Einfallendes Licht linear polarisiert</source>
        <translation>Incident light linearly polarised</translation>
    </message>
    <message>
        <source>Intensität senkrecht zur Einfallsebene</source>
        <translation>Intensity perpendicular to the plane of incidence</translation>
    </message>
    <message>
        <source>Intensität parallel zur Einfallsebene</source>
        <translation>Intensity parallel to the plane of incidence</translation>
    </message>
    <message>
        <source>Intensität hinter dem Analysator</source>
        <translation>Intensity behind the analyser</translation>
    </message>
    <message>
        <source>Schwingungsform</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Analysator im reflektierten Strahl %1</source>
        <translation>Analyser in the reflected beam %1</translation>
    </message>
    <message>
        <source>Analysator im gebrochenen Strahl %1</source>
        <translation>Analyser in the refracted beam %1</translation>
    </message>
    <message>
        <source>Intensität dahinter %1</source>
        <translation>Intensity behind it %1</translation>
    </message>
    <message>
        <source>Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3</source>
        <translation>Phases of reflection: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3</translation>
    </message>
    <message>
        <source>Nichts wird reflektiert: keine Phase.</source>
        <translation>Nothing is reflected: no phase.</translation>
    </message>
    <message>
        <source>Phasendifferenz</source>
        <translation>phase difference</translation>
    </message>
    <message>
        <source>Phase senkrecht</source>
        <translation>phase perpendicular</translation>
    </message>
    <message>
        <source>Phase parallel</source>
        <translation>phase parallel</translation>
    </message>
    <message>
        <source>Lambda 1</source>
        <translation>lambda 1</translation>
    </message>
    <message>
        <source>Einfallend: %1. Reflektiert: %2. Gebrochen: %3.</source>
        <translation>Incident: %1. Reflected: %2. Refracted: %3.</translation>
    </message>
    <message>
        <source>Rel. Brechzahl %1, Einfallswinkel %2. %3</source>
        <translation>Relative index %1, angle of incidence %2. %3</translation>
    </message>
    <message>
        <source>Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3; Totalreflexion, Eindringtiefe der evaneszenten Welle %4 λ₁ (Intensität: %5 λ₁; λ₁ Wellenlänge im ersten Stoff)</source>
        <translation>Phases of reflection: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3; total reflection, penetration depth of the evanescent wave %4 λ₁ (intensity: %5 λ₁; λ₁ wavelength in the first medium)</translation>
    </message>
    <message>
        <source>Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3; Totalreflexion an der Sinusschwelle knapp vor dem Grenzwinkel, ohne abklingende Welle</source>
        <translation>Phases of reflection: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3; total reflection at the sine threshold just before the critical angle, without a decaying wave</translation>
    </message>
    <message>
        <source>Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3 (bei senkrechtem Einfall nur eine Folge der Bezugsrichtungen: beide Schwingungsrichtungen werden gleich reflektiert)</source>
        <translation>Phases of reflection: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3 (at normal incidence only a consequence of the reference directions: both directions of vibration are reflected alike)</translation>
    </message>
</context>
<context>
    <name>TStoffefenster</name>
    <message>
        <source>Luft</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Stoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>&amp;Wellenlänge:</source>
        <translation>&amp;Wavelength:</translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Stoffe und Übergänge</source>
        <translation>Materials and boundaries</translation>
    </message>
    <message>
        <source>&amp;Stoff, Übergang und Brechzahl:</source>
        <translation>&amp;Material, boundary and index:</translation>
    </message>
    <message>
        <source>Noch kein Stoff gewählt.</source>
        <translation>No material chosen yet.</translation>
    </message>
    <message>
        <source>&amp;Brewster-Winkel einstellen</source>
        <translation>Set the &amp;Brewster angle</translation>
    </message>
    <message>
        <source>&amp;Grenzwinkel einstellen</source>
        <translation>Set the &amp;critical angle</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stoffe schließen</source>
        <translation>Close the materials window</translation>
    </message>
    <message>
        <source>Wellenlänge %1</source>
        <translation>Wavelength %1</translation>
    </message>
    <message>
        <source>%1: nur von %2 bis %3 nm bekannt</source>
        <translation>%1: known only from %2 to %3 nm</translation>
    </message>
    <message>
        <source>%1: nur bei %2 nm bekannt</source>
        <translation>%1: known only at %2 nm</translation>
    </message>
    <message>
        <source>Für %1 ist bei %2 kein Wert bekannt; die Rel. Brechzahl bleibt %3.</source>
        <translation>No value is known for %1 at %2; the relative index stays %3.</translation>
    </message>
    <message>
        <source>Eingestellt: Rel. Brechzahl %1 (%2 bei %3: n&#xa0;=&#xa0;%4)</source>
        <translation>Set: relative index %1 (%2 at %3: n&#xa0;=&#xa0;%4)</translation>
    </message>
    <message>
        <source>Rel. Brechzahl %1 im Hauptfenster eingestellt; kein Stoff gewählt.</source>
        <translation>Relative index %1 set in the main window; no material chosen.</translation>
    </message>
    <message>
        <source>Brewster-Winkel bei Rel. Brechzahl %1: genau %2&#xa0;°, eingestellt %3, der nächste Winkel der Skala</source>
        <translation>Brewster angle at relative index %1: exactly %2&#xa0;°, set to %3, the nearest angle of the scale</translation>
    </message>
    <message>
        <source>Grenzwinkel bei Rel. Brechzahl %1: genau %2&#xa0;°, eingestellt %3, der kleinste Winkel der Skala mit Totalreflexion</source>
        <translation>Critical angle at relative index %1: exactly %2&#xa0;°, set to %3, the smallest angle of the scale with total reflection</translation>
    </message>
    <message>
        <source>Relative Brechzahlen gegen Luft; die Wahl stellt die Brechzahl im Hauptfenster ein</source>
        <translation>Relative indices against air; the choice sets the index in the main window</translation>
    </message>
</context>
<context>
    <name>Tabelle</name>
    <message>
        <source>einfallswinkel,brechungswinkel,brechzahl,R_senkrecht,R_parallel,reflexionsgrad,durchlaessigkeit,summe</source>
        <translation>angle_of_incidence,angle_of_refraction,index,R_perpendicular,R_parallel,reflectance,transmittance,sum</translation>
    </message>
    <message>
        <source>,r_senkrecht,r_parallel,t_senkrecht,t_parallel</source>
        <translation>,r_perpendicular,r_parallel,t_perpendicular,t_parallel</translation>
    </message>
</context>
<context>
    <name>Ursache</name>
    <message>
        <source>kein Platz mehr auf dem Gerät</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei wäre zu groß</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>nicht genug Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>niemand liest mehr am anderen Ende</source>
        <translation>nobody reads at the other end any more</translation>
    </message>
    <message>
        <source>niemand liest am anderen Ende der Pipe, oder das Gerät fehlt</source>
        <translation>nobody reads at the other end of the pipe, or the device is missing</translation>
    </message>
    <message>
        <source>das Gerät ist gerade nicht bereit</source>
        <translation>the device is not ready just now</translation>
    </message>
    <message>
        <source>der Kanal ist geschlossen</source>
        <translation>the channel is closed</translation>
    </message>
    <message>
        <source>das Dateisystem ist nur lesbar</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>nicht erlaubt</source>
        <translation>not permitted</translation>
    </message>
    <message>
        <source>der Ordner oder die Datei existiert nicht</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>zu viele Ebenen symbolischer Verknüpfungen (eine Schleife)</source>
        <translation>too many levels of symbolic links (a loop)</translation>
    </message>
    <message>
        <source>der Dateiname ist zu lang</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>die Datei existiert bereits</source>
        <translation>the file exists already</translation>
    </message>
    <message>
        <source>die Datei oder das Gerät ist belegt</source>
        <translation>the file or the device is busy</translation>
    </message>
    <message>
        <source>die Datei wird gerade ausgeführt</source>
        <translation>the file is being run just now</translation>
    </message>
    <message>
        <source>nicht über die Grenze eines Dateisystems hinweg</source>
        <translation>not across the border of a file system</translation>
    </message>
    <message>
        <source>kein solches Gerät</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>zu viele offene Dateien im System</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>ungültiges Argument</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>unterbrochen</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>vom Dateisystem nicht unterstützt</source>
        <translation>not supported by the file system</translation>
    </message>
    <message>
        <source>Systemfehler Nummer %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>der Name steht für Zeichen, die kein gültiger Dateiname sind</source>
        <translation>the name stands for characters that are no valid file name</translation>
    </message>
</context>
</TS>
