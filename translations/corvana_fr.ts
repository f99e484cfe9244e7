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
            <source>Made by the Corvana team: open the authors' page</source>
            <translation>Par l'équipe Corvana : ouvrir la page des auteurs</translation>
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
            <source>Open the authors' page</source>
            <translation>Ouvrir la page des auteurs</translation>
        </message>
        <message>
            <source>Open the project's page</source>
            <translation>Ouvrir la page du projet</translation>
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
            <translation>Le contour des coins se croise ou se replie vers l'intérieur.</translation>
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
            <source>camera "%1"</source>
            <translation>caméra « %1 »</translation>
        </message>
        <message>
            <source>Corvana may not open the camera %1: your user is not in the "video" group.
Add it with the command
    sudo adduser $USER video
then log out and in again, and click %2 again.</source>
            <translation>Corvana n'a pas le droit d'ouvrir la caméra %1 : votre utilisateur n'est pas dans le groupe « video ».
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
            <translation>%1 n'est pas une caméra : il ne donne aucune vidéo.</translation>
        </message>
        <message>
            <source>%1 is not a camera picture (a camera's other device node); choose the camera itself.</source>
            <translation>%1 n'est pas une image de caméra (un autre nœud de périphérique d'une caméra) ; choisissez la caméra elle-même.</translation>
        </message>
        <message>
            <source>There is no camera %1 any more: it was unplugged.</source>
            <translation>La caméra %1 n'est plus là : elle a été débranchée.</translation>
        </message>
        <message>
            <source>There is no camera number %1 (%2).
Connect the camera, then click %3 again.</source>
            <translation>Il n'y a pas de caméra numéro %1 (%2).
Branchez la caméra, puis cliquez de nouveau sur %3.</translation>
        </message>
        <message>
            <source>There is no camera %1.
Connect the camera, then click %2 again.</source>
            <translation>Il n'y a pas de caméra %1.
Branchez la caméra, puis cliquez de nouveau sur %2.</translation>
        </message>
        <message>
            <source>The %1 gave no picture.
Check that it is connected and not in use by another program, then click %2 again.</source>
            <translation>Aucune image n'est venue de %1.
Vérifiez que l'appareil est branché et qu'aucun autre programme ne l'utilise, puis cliquez de nouveau sur %2.</translation>
        </message>
        <message>
            <source>Corvana may not look into the folder of "%1".</source>
            <translation>Corvana n'a pas le droit de regarder dans le dossier de « %1 ».</translation>
        </message>
        <message>
            <source>Corvana may not read the file "%1".</source>
            <translation>Corvana n'a pas le droit de lire le fichier « %1 ».</translation>
        </message>
        <message>
            <source>The file "%1" is empty: it holds no video.</source>
            <translation>Le fichier « %1 » est vide : il ne contient aucune vidéo.</translation>
        </message>
        <message>
            <source>The file "%1" is not a video that Corvana can read.</source>
            <translation>Le fichier « %1 » n'est pas une vidéo que Corvana sait lire.</translation>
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
            <source>"%1" is a folder, not a video.</source>
            <translation>« %1 » est un dossier, pas une vidéo.</translation>
        </message>
        <message>
            <source>"%1" is neither a camera nor a video file.</source>
            <translation>« %1 » n'est ni une caméra ni un fichier vidéo.</translation>
        </message>
        <message>
            <source>Corvana does not open "%1": it takes no such address.</source>
            <translation>Corvana n'ouvre pas « %1 » : il n'accepte pas ce genre d'adresse.</translation>
        </message>
        <message>
            <source>There is no camera or video file "%1".</source>
            <translation>Il n'y a ni caméra ni fichier vidéo « %1 ».</translation>
        </message>
    </context>
    <context>
        <name>CameraView</name>
        <message>
            <source>The screen fills %1 % of the camera picture: move the camera closer</source>
            <translation>L'écran occupe %1 % de l'image de la caméra : rapprochez la caméra</translation>
        </message>
        <message>
            <source>The screen fills %1 % of the camera picture</source>
            <translation>L'écran occupe %1 % de l'image de la caméra</translation>
        </message>
        <message>
            <source>%1 frames per second</source>
            <translation>%1 images par seconde</translation>
        </message>
        <message>
            <source>No calibration yet: the outline shows once one is saved</source>
            <translation>Pas encore d'étalonnage : le contour apparaît dès qu'un étalonnage est enregistré</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>Getting started. Your light is the mouse: a webcam watches the screen and the pointer follows. 1. &gt;&gt; CALIBRATION: click the four corners of your screen in the camera picture, then choose the light's colour. 2. &gt;&gt; START: move the light over the screen: the mouse follows it and holds the left button down (drag mode). 3. Hold still to switch: keep the light still for a moment to switch between drag and draw mode. A voice says which. ESC stops tracking from any window on X11; so does the tray's "Stop tracking". On Wayland: ESC while a Corvana window has the focus, the tray's "Stop tracking", or the desktop's sharing indicator.</source>
            <translation>Premiers pas. La lumière est la souris : une webcam regarde l'écran et le pointeur suit. 1. &gt;&gt; ÉTALONNAGE : cliquez sur les quatre coins de votre écran dans l'image de la caméra, puis choisissez la couleur. 2. &gt;&gt; DÉMARRER : déplacez la lumière sur l'écran : la souris la suit et garde le bouton gauche enfoncé (mode glisser). 3. Immobile pour changer : gardez la lumière immobile un instant pour passer de glisser à dessiner. Une voix annonce le mode. ESC arrête le suivi depuis n'importe quelle fenêtre sous X11, tout comme « Arrêter le suivi » de la zone de notification. Sous Wayland : ESC quand une fenêtre Corvana a le focus, « Arrêter le suivi » ou l'indicateur de partage.</translation>
        </message>
        <message>
            <source>Getting started</source>
            <translation>Premiers pas</translation>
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
            <translation>Par l'équipe Corvana</translation>
        </message>
        <message>
            <source>Calibration in progress...</source>
            <translation>Étalonnage en cours…</translation>
        </message>
    </context>
    <context>
        <name>MaskWindows</name>
        <message>
            <source>Move the trackbars until only the light stays in 'Windows'.
To learn the light's colour: keep the light off the screen and press 'L', then hold the light still on the screen while this window counts down.
'ENTER' saves the mask, 'ESC' gives up.</source>
            <translation>Déplacez les curseurs jusqu'à ce que seule la lumière reste dans 'Windows'.
Pour apprendre la couleur de la lumière : gardez la lumière hors de l'écran et appuyez sur 'L', puis tenez la lumière immobile sur l'écran pendant le compte à rebours de cette fenêtre.
'ENTRÉE' enregistre le masque, 'ÉCHAP' abandonne.</translation>
        </message>
        <message>
            <source>Hold the light still on the screen: its colour is learned in %1 frames.
'ENTER' learns it at once, 'ESC' gives up.</source>
            <translation>Tenez la lumière immobile sur l'écran : sa couleur est apprise dans %1 images.
'ENTRÉE' l'apprend tout de suite, 'ÉCHAP' abandonne.</translation>
        </message>
        <message>
            <source>hold the light still on the screen: %1</source>
            <translation>tenez la lumière immobile sur l'écran : %1</translation>
        </message>
    </context>
    <context>
        <name>MoreInfoPage</name>
        <message>
            <source>Corvana %1

Turns a display into a touch surface with a webcam and a coloured light.

Free software: you may share and change it under the GNU General Public License, version 3 or later (GPL-3.0-or-later).

Its source code is on the project's page, %2.</source>
            <translation>Corvana %1

Transforme un écran en surface tactile avec une webcam et une lumière colorée.

Logiciel libre : vous pouvez le partager et le modifier selon la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later).

Son code source se trouve sur la page du projet, %2.</translation>
        </message>
        <message>
            <source>No web browser opened. The address, to copy:
%1</source>
            <translation>Aucun navigateur web ne s'est ouvert. L'adresse, à copier :
%1</translation>
        </message>
    </context>
    <context>
        <name>Mouse</name>
        <message>
            <source>(DISPLAY is not set)</source>
            <translation>(DISPLAY n'est pas défini)</translation>
        </message>
        <message>
            <source>Cannot open the X display %1 to move the mouse.</source>
            <translation>Impossible d'ouvrir l'affichage X %1 pour déplacer la souris.</translation>
        </message>
        <message>
            <source>The X display %1 has no XTest extension, so the mouse cannot be moved.</source>
            <translation>L'affichage X %1 n'a pas l'extension XTest : la souris ne peut pas être déplacée.</translation>
        </message>
    </context>
    <context>
        <name>Run</name>
        <message>
            <source>The corners of the profile lie outside the camera picture (%1 x %2); calibrate again with this camera.</source>
            <translation>Les coins du profil sont hors de l'image de la caméra (%1 x %2) ; refaites l'étalonnage avec cette caméra.</translation>
        </message>
        <message>
            <source>The corners of the profile cannot be used: %1</source>
            <translation>Les coins du profil sont inutilisables : %1</translation>
        </message>
        <message>
            <source>The corners of the profile give no usable mapping of the camera picture.</source>
            <translation>Les coins du profil ne donnent aucune correspondance utilisable de l'image de la caméra.</translation>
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
            <source>The monitor "%1" chosen for tracking is not connected (the monitors now are %2).
Connect it, or choose another monitor on the settings page.</source>
            <translation>L'écran « %1 » choisi pour le suivi n'est pas branché (les écrans sont maintenant %2).
Branchez-le ou choisissez un autre écran dans les paramètres.</translation>
        </message>
        <message>
            <source>The camera chosen on the settings page (%1) is not connected.
Connect it, or choose another camera on the settings page.</source>
            <translation>La caméra choisie dans les paramètres (%1) n'est pas branchée.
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
            <source>The screen was not found in the camera picture. Point the camera at the whole screen and press 'A' again, or click the four corners.</source>
            <translation>L'écran n'a pas été trouvé dans l'image de la caméra. Pointez la caméra vers tout l'écran et appuyez de nouveau sur 'A', ou cliquez sur les quatre coins.</translation>
        </message>
        <message>
            <source>The screen is too small in the camera picture to find its corners. Bring the camera closer and press 'A' again, or click the four corners.</source>
            <translation>L'écran est trop petit dans l'image de la caméra pour en trouver les coins. Rapprochez la caméra et appuyez de nouveau sur 'A', ou cliquez sur les quatre coins.</translation>
        </message>
        <message>
            <source>The screen looks too dark in the camera picture to find it. Turn the screen brighter and press 'A' again, or click the four corners.</source>
            <translation>L'écran paraît trop sombre dans l'image de la caméra pour le trouver. Augmentez la luminosité de l'écran et appuyez de nouveau sur 'A', ou cliquez sur les quatre coins.</translation>
        </message>
        <message>
            <source>The camera sees the screen turned on its side or upside down, and Corvana maps it only upright. Turn the camera and press 'A' again.</source>
            <translation>La caméra voit l'écran couché sur le côté ou à l'envers, et Corvana ne le fait correspondre qu'à l'endroit. Tournez la caméra et appuyez de nouveau sur 'A'.</translation>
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
            <translation>Le fichier son %1 n'est pas un fichier MP3 : %2</translation>
        </message>
        <message>
            <source>Cannot start the sound output.</source>
            <translation>Impossible de démarrer la sortie audio.</translation>
        </message>
        <message>
            <source>No sound device could be opened with %1: %2</source>
            <translation>Aucun périphérique audio n'a pu être ouvert avec %1 : %2</translation>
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
            <source>use the tray's Stop tracking.</source>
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
    </context>
    <context>
        <name>sharedmodules::Tray</name>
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
