<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Made by the Corvana team: open the authors&apos; page</source>
        <translation>Par l&apos;équipe Corvana : ouvrir la page des auteurs</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Set the default settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source>Open the authors&apos; page</source>
        <translation>Ouvrir la page des auteurs</translation>
    </message>
    <message>
        <source>Open the project&apos;s page</source>
        <translation>Ouvrir la page du projet</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CalibrationBoxes</name>
    <message>
        <source>less than 0.01</source>
        <translation>moins de 0.01</translation>
    </message>
    <message>
        <source>Select points</source>
        <translation>Choisissez les points</translation>
    </message>
    <message>
        <source>To calibrate, please select the corners of your screen 

Press &apos;ENTER&apos; to save config or &apos;R&apos; to reset points

Press &apos;A&apos; to find the screen automatically

Press &apos;ESC&apos; to give up the calibration</source>
        <translation>Pour l&apos;étalonnage, cliquez sur les coins de votre écran

Appuyez sur &apos;ENTRÉE&apos; pour enregistrer ou sur &apos;R&apos; pour effacer les points

Appuyez sur &apos;A&apos; pour trouver l&apos;écran automatiquement

Appuyez sur &apos;ÉCHAP&apos; pour abandonner l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Screen not found</source>
        <translation>Écran introuvable</translation>
    </message>
    <message>
        <source>These corners do not outline a screen. Click the four corners of the display again.</source>
        <translation>Ces coins ne dessinent pas le contour d&apos;un écran. Cliquez de nouveau sur les quatre coins de l&apos;écran.</translation>
    </message>
    <message>
        <source>Select a masking method</source>
        <translation>Choisissez une méthode de masquage</translation>
    </message>
    <message>
        <source>Would you like to automatically generate a mask?
The automatic mask is made for a blue light.

Press &apos;No&apos; to manually create a mask, or to learn the colour of a light of any other colour there with &apos;L&apos;.

If unsure with a blue light, automatic mask generation is recommended</source>
        <translation>Voulez-vous générer le masque automatiquement ?
Le masque automatique est fait pour une lumière bleue.

Choisissez &apos;Non&apos; pour créer le masque à la main, ou pour y apprendre avec &apos;L&apos; la couleur d&apos;une lumière de toute autre couleur.

En cas de doute avec une lumière bleue, le masque automatique est recommandé</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hold the light in front of the camera and move the trackbars in &apos;Create Mask&apos; until only the light stays in &apos;Windows&apos;:
- Lower H and Upper H: the range of the light&apos;s hue (its colour);
- Lower S and Upper S: the range of its saturation (how strong the colour is);
- Lower V and Upper V: the range of its value (how bright it is).

Press &apos;ENTER&apos; to save the mask, &apos;ESC&apos; to give up the calibration.

To learn the colour of your light, keep it off the screen and press &apos;L&apos;, then hold it still on the screen while &apos;Create Mask&apos; counts down.</source>
        <translation>Tenez la lumière devant la caméra et déplacez les curseurs de &apos;Create Mask&apos; jusqu&apos;à ce que seule la lumière reste dans &apos;Windows&apos; :
- Lower H et Upper H : la plage de teinte de la lumière (sa couleur) ;
- Lower S et Upper S : la plage de sa saturation (l&apos;intensité de la couleur) ;
- Lower V et Upper V : la plage de sa valeur (sa luminosité).

&apos;ENTRÉE&apos; enregistre le masque, &apos;ÉCHAP&apos; abandonne l&apos;étalonnage.

Pour apprendre la couleur de votre lumière, gardez-la hors de l&apos;écran et appuyez sur &apos;L&apos;, puis tenez-la immobile sur l&apos;écran pendant le compte à rebours de &apos;Create Mask&apos;.</translation>
    </message>
    <message>
        <source>Nothing in the camera picture changed when the count ended: the light was not on the screen, or the camera does not see that part of it.

Press &apos;L&apos; with the light off the screen, then hold it on the screen, in the camera&apos;s view, until the count in &apos;Create Mask&apos; ends.</source>
        <translation>Rien n&apos;a changé dans l&apos;image de la caméra à la fin du compte à rebours : la lumière n&apos;était pas sur l&apos;écran, ou la caméra ne voit pas cette partie de l&apos;écran.

Appuyez sur &apos;L&apos; avec la lumière hors de l&apos;écran, puis tenez-la sur l&apos;écran, dans le champ de la caméra, jusqu&apos;à la fin du compte à rebours de &apos;Create Mask&apos;.</translation>
    </message>
    <message>
        <source>Much more than a small spot changed in the camera picture: the camera, the screen&apos;s picture or a hand moved while the colour was learned.

Keep the camera and the screen still, let only the light come in, and press &apos;L&apos; again.</source>
        <translation>Bien plus qu&apos;une petite tache a changé dans l&apos;image de la caméra : la caméra, l&apos;image de l&apos;écran ou une main a bougé pendant l&apos;apprentissage de la couleur.

Gardez la caméra et l&apos;écran immobiles, ne laissez entrer que la lumière et appuyez de nouveau sur &apos;L&apos;.</translation>
    </message>
    <message>
        <source>The spot that changed is white or dark, with too little colour: the camera sees the light too bright or too faint.

Hold the light a little farther from the screen or nearer to it, and press &apos;L&apos; again.</source>
        <translation>La tache qui a changé est blanche ou sombre, avec trop peu de couleur : la caméra voit la lumière trop vive ou trop faible.

Tenez la lumière un peu plus loin de l&apos;écran ou plus près, et appuyez de nouveau sur &apos;L&apos;.</translation>
    </message>
    <message>
        <source>No light found</source>
        <translation>Aucune lumière trouvée</translation>
    </message>
    <message>
        <source>Light learned</source>
        <translation>Lumière apprise</translation>
    </message>
    <message>
        <source>The light&apos;s colour range matches %1 % of the camera picture.
Press &apos;ENTER&apos; to save the mask, or &apos;L&apos; to learn it again.</source>
        <translation>La plage de couleurs de la lumière correspond à %1 % de l&apos;image de la caméra.
Appuyez sur &apos;ENTRÉE&apos; pour enregistrer le masque, ou sur &apos;L&apos; pour l&apos;apprendre de nouveau.</translation>
    </message>
    <message>
        <source>%1
Create the mask again.</source>
        <translation>%1
Créez de nouveau le masque.</translation>
    </message>
    <message>
        <source>Check the colour range</source>
        <translation>Vérifiez la plage de couleurs</translation>
    </message>
    <message>
        <source>The colour range matches %1 % of the camera picture, not just the light. Tracking would jump to those places. Save the profile anyway?</source>
        <translation>La plage de couleurs correspond à %1 % de l&apos;image de la caméra, pas seulement à la lumière. Le suivi sauterait vers ces endroits. Enregistrer le profil quand même ?</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Do you want to save this profile?</source>
        <translation>Voulez-vous enregistrer ce profil ?</translation>
    </message>
</context>
<context>
    <name>CalibrationCheck</name>
    <message>
        <source>There are %1 corners, not four.</source>
        <translation>Il y a %1 coins, et non quatre.</translation>
    </message>
    <message>
        <source>Two corners are the same point.</source>
        <translation>Deux coins sont le même point.</translation>
    </message>
    <message>
        <source>Three corners lie on one line.</source>
        <translation>Trois coins sont alignés.</translation>
    </message>
    <message>
        <source>The outline of the corners crosses itself or bends inwards.</source>
        <translation>Le contour des coins se croise ou se replie vers l&apos;intérieur.</translation>
    </message>
    <message>
        <source>The lower %1 bound is %2, outside 0 to %3.</source>
        <translation>La borne inférieure de %1 vaut %2, hors de 0 à %3.</translation>
    </message>
    <message>
        <source>The upper %1 bound is %2, outside 0 to %3.</source>
        <translation>La borne supérieure de %1 vaut %2, hors de 0 à %3.</translation>
    </message>
    <message>
        <source>The lower %1 bound (%2) lies above the upper %1 bound (%3), so the colour range matches nothing.</source>
        <translation>La borne inférieure de %1 (%2) dépasse la borne supérieure de %1 (%3) : la plage de couleurs ne correspond à rien.</translation>
    </message>
</context>
<context>
    <name>CalibrationLauncher</name>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The new profile was not saved; the previous one stays in use.</source>
        <translation>Le nouveau profil n&apos;a pas été enregistré ; le précédent reste utilisé.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abandonné</translation>
    </message>
    <message>
        <source>Calibration Process Aborted</source>
        <translation>Étalonnage abandonné</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>ÉTALONNAGE</translation>
    </message>
</context>
<context>
    <name>CameraProblem</name>
    <message>
        <source>camera device 0</source>
        <translation>périphérique caméra 0</translation>
    </message>
    <message>
        <source>camera device %1</source>
        <translation>périphérique caméra %1</translation>
    </message>
    <message>
        <source>camera &quot;%1&quot;</source>
        <translation>caméra « %1 »</translation>
    </message>
    <message>
        <source>Corvana may not open the camera %1: your user is not in the &quot;video&quot; group.
Add it with the command
    sudo adduser $USER video
then log out and in again, and click %2 again.</source>
        <translation>Corvana n&apos;a pas le droit d&apos;ouvrir la caméra %1 : votre utilisateur n&apos;est pas dans le groupe « video ».
Ajoutez-le avec la commande
    sudo adduser $USER video
puis fermez la session, rouvrez-la et cliquez de nouveau sur %2.</translation>
    </message>
    <message>
        <source>The camera %1 is in use by another program.
Close that program, then click %2 again.</source>
        <translation>La caméra %1 est utilisée par un autre programme.
Fermez ce programme, puis cliquez de nouveau sur %2.</translation>
    </message>
    <message>
        <source>%1 is not a camera: it gives no video.</source>
        <translation>%1 n&apos;est pas une caméra : il ne donne aucune vidéo.</translation>
    </message>
    <message>
        <source>%1 is not a camera picture (a camera&apos;s other device node); choose the camera itself.</source>
        <translation>%1 n&apos;est pas une image de caméra (un autre nœud de périphérique d&apos;une caméra) ; choisissez la caméra elle-même.</translation>
    </message>
    <message>
        <source>There is no camera %1 any more: it was unplugged.</source>
        <translation>La caméra %1 n&apos;est plus là : elle a été débranchée.</translation>
    </message>
    <message>
        <source>There is no camera number %1 (%2).
Connect the camera, then click %3 again.</source>
        <translation>Il n&apos;y a pas de caméra numéro %1 (%2).
Branchez la caméra, puis cliquez de nouveau sur %3.</translation>
    </message>
    <message>
        <source>There is no camera %1.
Connect the camera, then click %2 again.</source>
        <translation>Il n&apos;y a pas de caméra %1.
Branchez la caméra, puis cliquez de nouveau sur %2.</translation>
    </message>
    <message>
        <source>The %1 gave no picture.
Check that it is connected and not in use by another program, then click %2 again.</source>
        <translation>Aucune image n&apos;est venue de %1.
Vérifiez que l&apos;appareil est branché et qu&apos;aucun autre programme ne l&apos;utilise, puis cliquez de nouveau sur %2.</translation>
    </message>
    <message>
        <source>Corvana may not look into the folder of &quot;%1&quot;.</source>
        <translation>Corvana n&apos;a pas le droit de regarder dans le dossier de « %1 ».</translation>
    </message>
    <message>
        <source>Corvana may not read the file &quot;%1&quot;.</source>
        <translation>Corvana n&apos;a pas le droit de lire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty: it holds no video.</source>
        <translation>Le fichier « %1 » est vide : il ne contient aucune vidéo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a video that Corvana can read.</source>
        <translation>Le fichier « %1 » n&apos;est pas une vidéo que Corvana sait lire.</translation>
    </message>
</context>
<context>
    <name>CameraSource</name>
    <message>
        <source>
Corvana opens a camera by its number (0, 1, ...) or its device (/dev/video0), a video file, or a stream at an http://, https:// or rtsp:// address.</source>
        <translation>
Corvana ouvre une caméra par son numéro (0, 1, ...) ou son périphérique (/dev/video0), un fichier vidéo, ou un flux à une adresse http://, https:// ou rtsp://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a video.</source>
        <translation>« %1 » est un dossier, pas une vidéo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a camera nor a video file.</source>
        <translation>« %1 » n&apos;est ni une caméra ni un fichier vidéo.</translation>
    </message>
    <message>
        <source>Corvana does not open &quot;%1&quot;: it takes no such address.</source>
        <translation>Corvana n&apos;ouvre pas « %1 » : il n&apos;accepte pas ce genre d&apos;adresse.</translation>
    </message>
    <message>
        <source>There is no camera or video file &quot;%1&quot;.</source>
        <translation>Il n&apos;y a ni caméra ni fichier vidéo « %1 ».</translation>
    </message>
</context>
<context>
    <name>CameraView</name>
    <message>
        <source>The screen fills %1 % of the camera picture: move the camera closer</source>
        <translation>L&apos;écran occupe %1 % de l&apos;image de la caméra : rapprochez la caméra</translation>
    </message>
    <message>
        <source>The screen fills %1 % of the camera picture</source>
        <translation>L&apos;écran occupe %1 % de l&apos;image de la caméra</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>No calibration yet: the outline shows once one is saved</source>
        <translation>Pas encore d&apos;étalonnage : le contour apparaît dès qu&apos;un étalonnage est enregistré</translation>
    </message>
    <message>
        <source>exposure</source>
        <translation>l&apos;exposition</translation>
    </message>
    <message>
        <source>white balance</source>
        <translation>la balance des blancs</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>la mise au point</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>A recording: shown with the exposure it was made with</source>
        <translation>Un enregistrement : montré avec l&apos;exposition de sa prise</translation>
    </message>
    <message>
        <source>Exposure %1 ms - yellow pixels are at full brightness</source>
        <translation>Exposition %1 ms - les pixels jaunes sont à pleine luminosité</translation>
    </message>
    <message>
        <source>This camera keeps its own %1</source>
        <translation>Cette caméra garde elle-même %1</translation>
    </message>
</context>
<context>
    <name>CameraViewLauncher</name>
    <message>
        <source>%1
The camera view was not opened.</source>
        <translation>%1
La vue de la caméra n&apos;a pas été ouverte.</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Vue de la caméra</translation>
    </message>
    <message>
        <source>The %1 gave no picture.
Check that it is connected and not in use by another program.</source>
        <translation>Aucune image n&apos;est venue de %1.
Vérifiez que l&apos;appareil est branché et qu&apos;aucun autre programme ne l&apos;utilise.</translation>
    </message>
    <message>
        <source>The camera view stopped: %1</source>
        <translation>La vue de la caméra s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>The exposure was not saved.</source>
        <translation>L&apos;exposition n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Getting started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Getting started. Your light is the mouse: a webcam watches the screen and the pointer follows. 1. &gt;&gt; CALIBRATION: click the four corners of your screen in the camera picture, then choose the light&apos;s colour. 2. &gt;&gt; START: move the light over the screen: the mouse follows it and holds the left button down (drag mode). 3. Hold still, or come in from an edge: rest the light to switch drag and draw mode. Edges can hover or click: choose which under &gt;&gt; SETTINGS. ESC stops tracking from any window on X11; so does the tray&apos;s &quot;Stop tracking&quot;. On Wayland: ESC while a Corvana window has the focus, the tray&apos;s &quot;Stop tracking&quot;, or the desktop&apos;s sharing indicator.</source>
        <translation>Premiers pas. La lumière est la souris : une webcam regarde l&apos;écran et le pointeur suit. 1. &gt;&gt; ÉTALONNAGE : cliquez sur les quatre coins de votre écran dans l&apos;image de la caméra, puis choisissez la couleur. 2. &gt;&gt; DÉMARRER : déplacez la lumière sur l&apos;écran : la souris la suit et garde le bouton gauche enfoncé (mode glisser). 3. Immobile, ou venue d&apos;un bord : immobilisez la lumière pour changer de mode ; les bords survolent ou cliquent : voir &gt;&gt; PARAMÈTRES. ESC arrête le suivi depuis n&apos;importe quelle fenêtre sous X11, tout comme « Arrêter le suivi » de la zone de notification. Sous Wayland : ESC quand une fenêtre Corvana a le focus, « Arrêter le suivi » ou l&apos;indicateur de partage.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&gt;&gt; START</source>
        <translation>&gt;&gt; DÉMARRER</translation>
    </message>
    <message>
        <source>&gt;&gt; CALIBRATION</source>
        <translation>&gt;&gt; ÉTALONNAGE</translation>
    </message>
    <message>
        <source>&gt;&gt; SETTINGS</source>
        <translation>&gt;&gt; PARAMÈTRES</translation>
    </message>
    <message>
        <source>&gt;&gt; MORE INFO</source>
        <translation>&gt;&gt; EN SAVOIR PLUS</translation>
    </message>
    <message>
        <source>Made by the Corvana team</source>
        <translation>Par l&apos;équipe Corvana</translation>
    </message>
    <message>
        <source>Calibration in progress...</source>
        <translation>Étalonnage en cours…</translation>
    </message>
</context>
<context>
    <name>MaskWindows</name>
    <message>
        <source>Move the trackbars until only the light stays in &apos;Windows&apos;.
To learn the light&apos;s colour: keep the light off the screen and press &apos;L&apos;, then hold the light still on the screen while this window counts down.
&apos;ENTER&apos; saves the mask, &apos;ESC&apos; gives up.</source>
        <translation>Déplacez les curseurs jusqu&apos;à ce que seule la lumière reste dans &apos;Windows&apos;.
Pour apprendre la couleur de la lumière : gardez la lumière hors de l&apos;écran et appuyez sur &apos;L&apos;, puis tenez la lumière immobile sur l&apos;écran pendant le compte à rebours de cette fenêtre.
&apos;ENTRÉE&apos; enregistre le masque, &apos;ÉCHAP&apos; abandonne.</translation>
    </message>
    <message>
        <source>Hold the light still on the screen: its colour is learned in %1 frames.
&apos;ENTER&apos; learns it at once, &apos;ESC&apos; gives up.</source>
        <translation>Tenez la lumière immobile sur l&apos;écran : sa couleur est apprise dans %1 images.
&apos;ENTRÉE&apos; l&apos;apprend tout de suite, &apos;ÉCHAP&apos; abandonne.</translation>
    </message>
    <message>
        <source>hold the light still on the screen: %1</source>
        <translation>tenez la lumière immobile sur l&apos;écran : %1</translation>
    </message>
</context>
<context>
    <name>MoreInfoPage</name>
    <message>
        <source>Corvana %1

Turns a display into a touch surface with a webcam and a coloured light.

Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later).

Its source code is on the project&apos;s page, %2.</source>
        <translation>Corvana %1

Transforme un écran en surface tactile avec une webcam et une lumière colorée.

Logiciel libre : vous pouvez le partager et le modifier selon la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).

Son code source se trouve sur la page du projet, %2.</translation>
    </message>
    <message>
        <source>No web browser opened. The address, to copy:
%1</source>
        <translation>Aucun navigateur web ne s&apos;est ouvert. L&apos;adresse, à copier :
%1</translation>
    </message>
</context>
<context>
    <name>Mouse</name>
    <message>
        <source>(DISPLAY is not set)</source>
        <translation>(DISPLAY n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>Cannot open the X display %1 to move the mouse.</source>
        <translation>Impossible d&apos;ouvrir l&apos;affichage X %1 pour déplacer la souris.</translation>
    </message>
    <message>
        <source>The X display %1 has no XTest extension, so the mouse cannot be moved.</source>
        <translation>L&apos;affichage X %1 n&apos;a pas l&apos;extension XTest : la souris ne peut pas être déplacée.</translation>
    </message>
</context>
<context>
    <name>Portal</name>
    <message>
        <source>The desktop closed Corvana&apos;s remote-control session, so the pointer cannot be moved any more.</source>
        <translation>Le bureau a fermé la session de contrôle à distance de Corvana : le pointeur ne peut plus être déplacé.</translation>
    </message>
    <message>
        <source>No desktop portal answers on the session bus (org.freedesktop.portal.Desktop), so Corvana cannot move the pointer on this Wayland desktop. Install xdg-desktop-portal and your desktop&apos;s portal (xdg-desktop-portal-gnome or xdg-desktop-portal-kde).</source>
        <translation>Aucun portail de bureau ne répond sur le bus de session (org.freedesktop.portal.Desktop) : Corvana ne peut pas déplacer le pointeur sur ce bureau Wayland. Installez xdg-desktop-portal et le portail de votre bureau (xdg-desktop-portal-gnome ou xdg-desktop-portal-kde).</translation>
    </message>
    <message>
        <source>The desktop portal has no RemoteDesktop interface, so it cannot let Corvana move the pointer. Install your desktop&apos;s portal (xdg-desktop-portal-gnome or xdg-desktop-portal-kde).</source>
        <translation>Le portail du bureau n&apos;a pas d&apos;interface RemoteDesktop : il ne peut pas laisser Corvana déplacer le pointeur. Installez le portail de votre bureau (xdg-desktop-portal-gnome ou xdg-desktop-portal-kde).</translation>
    </message>
    <message>
        <source>while asking for its RemoteDesktop version</source>
        <translation>en demandant sa version de RemoteDesktop</translation>
    </message>
    <message>
        <source>Cannot save the desktop&apos;s permission in %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;autorisation du bureau dans %1 : %2</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus, so the desktop portal cannot be asked to move the pointer.</source>
        <translation>Il n&apos;y a pas de bus de session D-Bus : impossible de demander au portail du bureau de déplacer le pointeur.</translation>
    </message>
    <message>
        <source>while creating the remote-control session</source>
        <translation>en créant la session de contrôle à distance</translation>
    </message>
    <message>
        <source>The desktop portal created a remote-control session but did not say which.</source>
        <translation>Le portail du bureau a créé une session de contrôle à distance sans dire laquelle.</translation>
    </message>
    <message>
        <source>while choosing the pointer to control</source>
        <translation>en choisissant le pointeur à contrôler</translation>
    </message>
    <message>
        <source>while choosing the screen</source>
        <translation>en choisissant l&apos;écran</translation>
    </message>
    <message>
        <source>while asking you to allow control of the pointer</source>
        <translation>en vous demandant d&apos;autoriser le contrôle du pointeur</translation>
    </message>
    <message>
        <source>The desktop allowed no control of the pointer, so Corvana cannot move it.</source>
        <translation>Le bureau n&apos;a autorisé aucun contrôle du pointeur : Corvana ne peut pas le déplacer.</translation>
    </message>
    <message>
        <source>The desktop shared no screen, and the pointer cannot be placed without one.</source>
        <translation>Le bureau n&apos;a partagé aucun écran, et le pointeur ne peut pas être placé sans écran.</translation>
    </message>
    <message>
        <source>while moving the pointer</source>
        <translation>en déplaçant le pointeur</translation>
    </message>
    <message>
        <source>The desktop portal left the session bus %1: %2</source>
        <translation>Le portail du bureau a quitté le bus de session %1 : %2</translation>
    </message>
    <message>
        <source>The desktop portal failed %1: %2</source>
        <translation>Le portail du bureau a échoué %1 : %2</translation>
    </message>
    <message>
        <source>The desktop portal left the session bus %1.</source>
        <translation>Le portail du bureau a quitté le bus de session %1.</translation>
    </message>
    <message>
        <source>The desktop gave no answer within %1 seconds %2.</source>
        <translation>Le bureau n&apos;a pas répondu en %1 secondes %2.</translation>
    </message>
    <message>
        <source>The request was refused %1: Corvana may not control the pointer of this desktop.</source>
        <translation>La demande a été refusée %1 : Corvana n&apos;a pas le droit de contrôler le pointeur de ce bureau.</translation>
    </message>
    <message>
        <source>The desktop ended the request %1 without granting control of the pointer.</source>
        <translation>Le bureau a mis fin à la demande %1 sans accorder le contrôle du pointeur.</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>The corners of the profile lie outside the camera picture (%1 x %2); calibrate again with this camera.</source>
        <translation>Les coins du profil sont hors de l&apos;image de la caméra (%1 x %2) ; refaites l&apos;étalonnage avec cette caméra.</translation>
    </message>
    <message>
        <source>The corners of the profile cannot be used: %1</source>
        <translation>Les coins du profil sont inutilisables : %1</translation>
    </message>
    <message>
        <source>The corners of the profile give no usable mapping of the camera picture.</source>
        <translation>Les coins du profil ne donnent aucune correspondance utilisable de l&apos;image de la caméra.</translation>
    </message>
    <message>
        <source>Unexpected Error.

%1</source>
        <translation>Erreur inattendue.

%1</translation>
    </message>
</context>
<context>
    <name>RunChoices</name>
    <message>
        <source>The monitor &quot;%1&quot; chosen for tracking is not connected (the monitors now are %2).
Connect it, or choose another monitor on the settings page.</source>
        <translation>L&apos;écran « %1 » choisi pour le suivi n&apos;est pas branché (les écrans sont maintenant %2).
Branchez-le ou choisissez un autre écran dans les paramètres.</translation>
    </message>
    <message>
        <source>The camera chosen on the settings page (%1) is not connected.
Connect it, or choose another camera on the settings page.</source>
        <translation>La caméra choisie dans les paramètres (%1) n&apos;est pas branchée.
Branchez-la ou choisissez une autre caméra dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>SaveChangesBox</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>ScreenFinder</name>
    <message>
        <source>The screen was not found in the camera picture. Point the camera at the whole screen and press &apos;A&apos; again, or click the four corners.</source>
        <translation>L&apos;écran n&apos;a pas été trouvé dans l&apos;image de la caméra. Pointez la caméra vers tout l&apos;écran et appuyez de nouveau sur &apos;A&apos;, ou cliquez sur les quatre coins.</translation>
    </message>
    <message>
        <source>The screen is too small in the camera picture to find its corners. Bring the camera closer and press &apos;A&apos; again, or click the four corners.</source>
        <translation>L&apos;écran est trop petit dans l&apos;image de la caméra pour en trouver les coins. Rapprochez la caméra et appuyez de nouveau sur &apos;A&apos;, ou cliquez sur les quatre coins.</translation>
    </message>
    <message>
        <source>The screen looks too dark in the camera picture to find it. Turn the screen brighter and press &apos;A&apos; again, or click the four corners.</source>
        <translation>L&apos;écran paraît trop sombre dans l&apos;image de la caméra pour le trouver. Augmentez la luminosité de l&apos;écran et appuyez de nouveau sur &apos;A&apos;, ou cliquez sur les quatre coins.</translation>
    </message>
    <message>
        <source>The camera sees the screen turned on its side or upside down, and Corvana maps it only upright. Turn the camera and press &apos;A&apos; again.</source>
        <translation>La caméra voit l&apos;écran couché sur le côté ou à l&apos;envers, et Corvana ne le fait correspondre qu&apos;à l&apos;endroit. Tournez la caméra et appuyez de nouveau sur &apos;A&apos;.</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>right of %1</source>
        <translation>à droite de %1</translation>
    </message>
    <message>
        <source>left of %1</source>
        <translation>à gauche de %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>au-dessous de %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>au-dessus de %1</translation>
    </message>
    <message>
        <source>overlapping %1</source>
        <translation>chevauche %1</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>principal</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>SETTINGS</source>
        <translation>PARAMÈTRES</translation>
    </message>
    <message>
        <source>Change resolution</source>
        <translation>Changer la résolution</translation>
    </message>
    <message>
        <source>%1 — not connected</source>
        <translation>%1 — non branché</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Whole desktop, from its top-left corner</source>
        <translation>Bureau entier, depuis son coin supérieur gauche</translation>
    </message>
    <message>
        <source>camera device 0</source>
        <translation>périphérique caméra 0</translation>
    </message>
    <message>
        <source>Camera view</source>
        <translation>Vue de la caméra</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (depuis %2)</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>Enables dark mode - requires restart</source>
        <translation>Active le mode sombre - nécessite un redémarrage</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Run on startup using saved profile - requires restart</source>
        <translation>Lancer au démarrage avec le profil enregistré - nécessite un redémarrage</translation>
    </message>
    <message>
        <source>Minimize to system tray when closed - requires restart</source>
        <translation>Réduire dans la zone de notification à la fermeture - nécessite un redémarrage</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Écran :</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Steadiness:</source>
        <translation>Stabilité :</translation>
    </message>
    <message>
        <source>Pointer steadiness</source>
        <translation>Stabilité du pointeur</translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Changes have been saved.
Please restart to apply changes.</source>
        <translation>Les modifications ont été enregistrées.
Redémarrez pour les appliquer.</translation>
    </message>
    <message>
        <source>

The old text of %1 could not be read (%2), so it was written afresh. Its old text is kept in %3.</source>
        <translation>

L&apos;ancien texte de %1 était illisible (%2) : le fichier a donc été réécrit. Son ancien texte est conservé dans %3.</translation>
    </message>
    <message>
        <source>Invalid Resolution</source>
        <translation>Résolution non valide</translation>
    </message>
    <message>
        <source>Resolution not valid.

Please re-enter the width and height of your monitor</source>
        <translation>La résolution n&apos;est pas valide.

Saisissez de nouveau la largeur et la hauteur de votre écran</translation>
    </message>
    <message>
        <source>From an edge:</source>
        <translation>Depuis un bord :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double clic</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>What a touch from beyond the left edge does</source>
        <translation>L&apos;effet d&apos;un toucher venu d&apos;au-delà du bord gauche</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>What a touch from beyond the right edge does</source>
        <translation>L&apos;effet d&apos;un toucher venu d&apos;au-delà du bord droit</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>What a touch from beyond the top edge does</source>
        <translation>L&apos;effet d&apos;un toucher venu d&apos;au-delà du bord supérieur</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>What a touch from beyond the bottom edge does</source>
        <translation>L&apos;effet d&apos;un toucher venu d&apos;au-delà du bord inférieur</translation>
    </message>
    <message>
        <source>Camera exposure</source>
        <translation>Exposition de la caméra</translation>
    </message>
    <message>
        <source>Find the light by its white core</source>
        <translation>Trouver la lumière par son cœur blanc</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Corvana cannot make its socket %1: %2.</source>
        <translation>Corvana ne peut pas créer son socket %1 : %2.</translation>
    </message>
    <message>
        <source>Corvana may not write in its configuration folder %1, so it cannot make its lock file there.
Check the folder&apos;s owner and permissions.</source>
        <translation>Corvana n&apos;a pas le droit d&apos;écrire dans son dossier de configuration %1 et ne peut donc pas y créer son fichier de verrou.
Vérifiez le propriétaire et les droits du dossier.</translation>
    </message>
    <message>
        <source>Corvana could not make its lock file in the configuration folder %1.</source>
        <translation>Corvana n&apos;a pas pu créer son fichier de verrou dans le dossier de configuration %1.</translation>
    </message>
    <message>
        <source>Corvana could not make its lock file in the configuration folder %1: %2.</source>
        <translation>Corvana n&apos;a pas pu créer son fichier de verrou dans le dossier de configuration %1 : %2.</translation>
    </message>
    <message>
        <source>The socket %1 is answered by a process whose account the system does not name.</source>
        <translation>Le socket %1 est tenu par un processus dont le système ne nomme pas le compte.</translation>
    </message>
    <message>
        <source>The socket %1 is answered by another account (user id %2).</source>
        <translation>Le socket %1 est tenu par un autre compte (identifiant utilisateur %2).</translation>
    </message>
    <message>
        <source>Corvana cannot use the folder %1 for its socket: %2.</source>
        <translation>Corvana ne peut pas utiliser le dossier %1 pour son socket : %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another account (user id %1)</source>
        <translation>il appartient à un autre compte (identifiant utilisateur %1)</translation>
    </message>
    <message>
        <source>other accounts may use it</source>
        <translation>d&apos;autres comptes peuvent l&apos;utiliser</translation>
    </message>
    <message>
        <source>Corvana does not trust the folder %1 with its socket: %2.</source>
        <translation>Corvana ne confie pas son socket au dossier %1 : %2.</translation>
    </message>
    <message>
        <source>a socket of another account (user id %1)</source>
        <translation>un socket d&apos;un autre compte (identifiant utilisateur %1)</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>The place of Corvana&apos;s socket, %1, is taken by %2; Corvana leaves it alone.</source>
        <translation>L&apos;emplacement du socket de Corvana, %1, est occupé par %2 ; Corvana n&apos;y touche pas.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The sound file %1 is missing.</source>
        <translation>Le fichier son %1 est absent.</translation>
    </message>
    <message>
        <source>Cannot start the MP3 decoder: %1</source>
        <translation>Impossible de démarrer le décodeur MP3 : %1</translation>
    </message>
    <message>
        <source>Cannot read the sound file %1: %2</source>
        <translation>Impossible de lire le fichier son %1 : %2</translation>
    </message>
    <message>
        <source>The sound file %1 is not an MP3 file: %2</source>
        <translation>Le fichier son %1 n&apos;est pas un fichier MP3 : %2</translation>
    </message>
    <message>
        <source>Cannot start the sound output.</source>
        <translation>Impossible de démarrer la sortie audio.</translation>
    </message>
    <message>
        <source>No sound device could be opened with %1: %2</source>
        <translation>Aucun périphérique audio n&apos;a pu être ouvert avec %1 : %2</translation>
    </message>
    <message>
        <source>The sound device cannot play %1: %2</source>
        <translation>Le périphérique audio ne peut pas lire %1 : %2</translation>
    </message>
    <message>
        <source>The sound device stopped playing %1: %2</source>
        <translation>Le périphérique audio a cessé de lire %1 : %2</translation>
    </message>
    <message>
        <source>The sound file %1 is damaged: %2</source>
        <translation>Le fichier son %1 est endommagé : %2</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Corvana is already tracking. Press ESC to stop it (or close its small &quot;Corvana&quot; window), then start it again.</source>
        <translation>Corvana suit déjà la lumière. Appuyez sur ÉCHAP pour l&apos;arrêter (ou fermez sa petite fenêtre « Corvana »), puis relancez-le.</translation>
    </message>
    <message>
        <source>Corvana is already running for this configuration folder, but it does not answer.
Look for its window or its tray icon; if it no longer responds, end it and start Corvana again.</source>
        <translation>Corvana fonctionne déjà pour ce dossier de configuration, mais ne répond pas.
Cherchez sa fenêtre ou son icône dans la zone de notification ; s&apos;il ne réagit plus, arrêtez-le et relancez Corvana.</translation>
    </message>
    <message>
        <source>Corvana is already running for this configuration folder, but it was not asked to show itself:
%1
Look for its window or its tray icon.</source>
        <translation>Corvana fonctionne déjà pour ce dossier de configuration, mais il ne lui a pas été demandé de s&apos;afficher :
%1
Cherchez sa fenêtre ou son icône dans la zone de notification.</translation>
    </message>
    <message>
        <source>Corvana&apos;s pictures, font and sounds are missing: the folder %1 is not there.
Install Corvana again.</source>
        <translation>Les images, la police et les sons de Corvana manquent : le dossier %1 n&apos;existe pas.
Réinstallez Corvana.</translation>
    </message>
    <message>
        <source>%1
Corvana runs, but a second start cannot bring this window to the front.</source>
        <translation>%1
Corvana fonctionne, mais un second lancement ne pourra pas ramener cette fenêtre au premier plan.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
    <message>
        <source>The file %1 could not be used (%2) and has been set back to its starting text.
The old text is kept in %3.</source>
        <translation>Le fichier %1 était inutilisable (%2) et a été remis à son texte de départ.
L&apos;ancien texte est conservé dans %3.</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Stop tracking</source>
        <translation>Arrêter le suivi</translation>
    </message>
    <message>
        <source>Press ESC to stop tracking</source>
        <translation>Appuyez sur ÉCHAP pour arrêter le suivi</translation>
    </message>
    <message>
        <source>ESC is taken by another program:</source>
        <translation>ÉCHAP est pris par un autre programme :</translation>
    </message>
    <message>
        <source>click Stop tracking below or</source>
        <translation>cliquez sur Arrêter le suivi ci-dessous ou</translation>
    </message>
    <message>
        <source>use the tray&apos;s Stop tracking.</source>
        <translation>utilisez Arrêter le suivi de la zone de notification.</translation>
    </message>
    <message>
        <source>Opening the camera...</source>
        <translation>Ouverture de la caméra…</translation>
    </message>
    <message>
        <source>Mode: DRAW</source>
        <translation>Mode : DESSIN</translation>
    </message>
    <message>
        <source>Mode: DRAG</source>
        <translation>Mode : GLISSER</translation>
    </message>
    <message>
        <source>Light: seen</source>
        <translation>Lumière : vue</translation>
    </message>
    <message>
        <source>Light: not seen</source>
        <translation>Lumière : non vue</translation>
    </message>
    <message>
        <source>HOVER</source>
        <translation>SURVOL</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DROIT</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <translation>CLIC MILIEU</translation>
    </message>
    <message>
        <source>DOUBLE CLICK</source>
        <translation>DOUBLE CLIC</translation>
    </message>
    <message>
        <source>Touch: %1</source>
        <translation>Toucher : %1</translation>
    </message>
</context>
<context>
    <name>StopShortcut</name>
    <message>
        <source>Stop tracking</source>
        <translation>Arrêter le suivi</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>the file is larger than 64 KB</source>
        <translation>le fichier dépasse 64 Ko</translation>
    </message>
    <message>
        <source>
Corvana keeps its settings and profile there; --config-dir names another.</source>
        <translation>
Corvana y garde ses paramètres et son profil ; --config-dir en désigne un autre.</translation>
    </message>
    <message>
        <source>Cannot create the configuration folder %1: %2.</source>
        <translation>Impossible de créer le dossier de configuration %1 : %2.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom est en travers</translation>
    </message>
    <message>
        <source>Cannot write in the configuration folder %1: %2.</source>
        <translation>Impossible d&apos;écrire dans le dossier de configuration %1 : %2.</translation>
    </message>
    <message>
        <source>line %1 is empty</source>
        <translation>la ligne %1 est vide</translation>
    </message>
    <message>
        <source>line %1 holds neither &quot;points: &quot; nor &quot;maskparams: &quot;</source>
        <translation>la ligne %1 ne contient ni &quot;points: &quot; ni &quot;maskparams: &quot;</translation>
    </message>
    <message>
        <source>the file has 1 line instead of 2</source>
        <translation>le fichier a 1 ligne au lieu de 2</translation>
    </message>
    <message>
        <source>the file has %1 lines instead of 2</source>
        <translation>le fichier a %1 lignes au lieu de 2</translation>
    </message>
    <message>
        <source>Line %1 of the profile, %2, has no colon; expected &quot;points: ...&quot; or &quot;maskparams: ...&quot;.</source>
        <translation>La ligne %1 du profil, %2, n&apos;a pas de deux-points ; &quot;points: ...&quot; ou &quot;maskparams: ...&quot; est attendu.</translation>
    </message>
    <message>
        <source>The profile has no &quot;%1&quot; line; expected a line &quot;%1: ...&quot;.</source>
        <translation>Le profil n&apos;a pas de ligne &quot;%1&quot; ; une ligne &quot;%1: ...&quot; est attendue.</translation>
    </message>
    <message>
        <source>Cannot read the corner text of the profile: %1.</source>
        <translation>Impossible de lire le texte des coins du profil : %1.</translation>
    </message>
    <message>
        <source>Cannot read the corner text of the profile: corner %1 is %2; expected a pair [x, y] of whole numbers.</source>
        <translation>Impossible de lire le texte des coins du profil : le coin %1 est %2 ; une paire [x, y] de nombres entiers est attendue.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: %1.</source>
        <translation>Impossible de lire le texte des bornes du profil : %1.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: it holds 1 item; expected a lower and an upper bound.</source>
        <translation>Impossible de lire le texte des bornes du profil : il contient 1 élément ; une borne inférieure et une borne supérieure sont attendues.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: it holds %1 items; expected a lower and an upper bound.</source>
        <translation>Impossible de lire le texte des bornes du profil : il contient %1 éléments ; une borne inférieure et une borne supérieure sont attendues.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: the lower bound is %1; expected three whole numbers (H, S, V) from 0 to 255.</source>
        <translation>Impossible de lire le texte des bornes du profil : la borne inférieure est %1 ; trois nombres entiers (H, S, V) de 0 à 255 sont attendus.</translation>
    </message>
    <message>
        <source>Cannot read the bounds text of the profile: the upper bound is %1; expected three whole numbers (H, S, V) from 0 to 255.</source>
        <translation>Impossible de lire le texte des bornes du profil : la borne supérieure est %1 ; trois nombres entiers (H, S, V) de 0 à 255 sont attendus.</translation>
    </message>
    <message>
        <source>Cannot replace the old backup %1: %2</source>
        <translation>Impossible de remplacer l&apos;ancienne sauvegarde %1 : %2</translation>
    </message>
    <message>
        <source>Cannot keep the old text of %1 in %2: %3</source>
        <translation>Impossible de garder l&apos;ancien texte de %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>dark or light</source>
        <translation>dark ou light</translation>
    </message>
    <message>
        <source>a whole number of pixels</source>
        <translation>un nombre entier de pixels</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a monitor&apos;s name</source>
        <translation>le nom d&apos;un écran</translation>
    </message>
    <message>
        <source>a camera&apos;s device path</source>
        <translation>le chemin de périphérique d&apos;une caméra</translation>
    </message>
    <message>
        <source>a whole number from 0 to 100</source>
        <translation>un nombre entier de 0 à 100</translation>
    </message>
    <message>
        <source>the value %1 of &apos;%2&apos; is not %3</source>
        <translation>la valeur %1 de &apos;%2&apos; n&apos;est pas %3</translation>
    </message>
    <message>
        <source>The settings file %1 has no %2 value.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas de valeur %2.</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; in %3 is not a whole number.</source>
        <translation>La valeur %1 &quot;%2&quot; dans %3 n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; in %3 is too large.</source>
        <translation>La valeur %1 &quot;%2&quot; dans %3 est trop grande.</translation>
    </message>
    <message>
        <source>line %1 holds only blanks</source>
        <translation>la ligne %1 ne contient que des blancs</translation>
    </message>
    <message>
        <source>line %1 has no colon</source>
        <translation>la ligne %1 n&apos;a pas de deux-points</translation>
    </message>
    <message>
        <source>line %1 begins with %2, which is not one of the five keys</source>
        <translation>la ligne %1 commence par %2, qui n&apos;est pas l&apos;une des cinq clés</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; appears more than once</source>
        <translation>la clé &apos;%1&apos; apparaît plus d&apos;une fois</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is missing</source>
        <translation>la clé &apos;%1&apos; manque</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>none, hover, right-click, middle-click or double-click</source>
        <translation>none, hover, right-click, middle-click ou double-click</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on ou off</translation>
    </message>
    <message>
        <source>a whole number from 1 to 333</source>
        <translation>un nombre entier de 1 à 333</translation>
    </message>
</context>
<context>
    <name>TrackingLauncher</name>
    <message>
        <source>Unexpected Error.
Click CALIBRATION to create a profile

%1</source>
        <translation>Erreur inattendue.
Cliquez sur ÉTALONNAGE pour créer un profil

%1</translation>
    </message>
    <message>
        <source>%1
Tracking was not started.</source>
        <translation>%1
Le suivi n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The camera stopped giving pictures: nothing came from the %1 for 5 seconds, so tracking has ended.
Check its cable, then click START again.</source>
        <translation>La caméra ne donne plus d&apos;images : rien n&apos;est venu de %1 pendant 5 secondes, le suivi est donc terminé.
Vérifiez son câble, puis cliquez de nouveau sur DÉMARRER.</translation>
    </message>
    <message>
        <source>%1
Tracking has ended.</source>
        <translation>%1
Le suivi est terminé.</translation>
    </message>
    <message>
        <source>No Profile Detected.
Click CALIBRATION to create a profile</source>
        <translation>Aucun profil trouvé.
Cliquez sur ÉTALONNAGE pour créer un profil</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
</context>
<context>
    <name>VisionLoader</name>
    <message>
        <source>Corvana cannot use the camera: %1
Calibration and tracking need it. Install Corvana again.</source>
        <translation>Corvana ne peut pas utiliser la caméra : %1
L&apos;étalonnage et le suivi en ont besoin. Réinstallez Corvana.</translation>
    </message>
    <message>
        <source>its part %1 cannot be loaded (%2).</source>
        <translation>sa partie %1 ne peut pas être chargée (%2).</translation>
    </message>
    <message>
        <source>its part %1 cannot be loaded (no reason given).</source>
        <translation>sa partie %1 ne peut pas être chargée (aucune raison donnée).</translation>
    </message>
    <message>
        <source>its part %1 is not the one this program needs.</source>
        <translation>sa partie %1 n&apos;est pas celle dont ce programme a besoin.</translation>
    </message>
</context>
<context>
    <name>shell::Tray</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation>Arrêter le suivi</translation>
    </message>
</context>
</TS>
