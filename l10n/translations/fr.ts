<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Mes clouds</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Reçus</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Stockage réseau</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Synchro et sauvegarde</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Aucun transfert pour l’instant</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Appareils à proximité</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Recevoir des fichiers d’un appareil à proximité</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Transferts récents</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Choisir des fichiers ou un dossier</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Partagez vos fichiers en toute sécurité entre vos appareils.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Importer dans le cloud</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Accès rapide</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Impossible d’ouvrir le dossier.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Dossier des fichiers reçus</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Transfert en cours</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Interrompu — reconnexion en cours</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>En attente d’approbation</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>En file d’attente</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Refusé</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Ouvrez ce lien dans un navigateur sur le même réseau. Il fonctionne tant que cette fenêtre reste ouverte.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Choisissez d’abord les fichiers à partager.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Le lien n’est pas chiffré. Utilisez-le uniquement sur des réseaux de confiance.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Ajouter un message</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Écrivez un message</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Lire le message</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Ce message n’est plus disponible.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Explications</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Modes d’envoi</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Partager par lien</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Les personnes qui n’ont pas Tandelo peuvent télécharger la sélection dans un navigateur sur le même réseau.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Plusieurs destinataires</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Envoyez la même sélection à plusieurs appareils, l’un après l’autre. La sélection est conservée.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Un seul destinataire</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Envoie à un seul appareil. La sélection est vidée une fois le transfert terminé.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Le presse-papiers ne contient aucun texte à envoyer.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Fichiers : {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Tout retirer</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Taille : {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>La sélection est trop volumineuse.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Paquet d’application</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Mode d’envoi</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Que voulez-vous envoyer ?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Impossible d’ajouter le contenu partagé.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Aucun fichier reçu de ce type</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>En attente de fichiers</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Appareil introuvable ? Gardez Tandelo ouvert au premier plan sur l’autre appareil, autorisez l’accès au réseau local, puis actualisez.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>La détection des appareils n’est pas encore disponible dans cette version.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Ouvrez Tandelo sur un autre appareil connecté au même réseau Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Recherche d’appareils à proximité…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Visible par les appareils à proximité sous le nom {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Impossible de lancer la détection des appareils</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Vérifiez que Tandelo est autorisé à utiliser le réseau local, puis réessayez.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Aucun appareil favori pour l’instant.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Identité sécurisée indisponible</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Cet appareil ne peut pas être annoncé, car sa clé de sécurité n’a pas pu être créée ni lue.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Non connecté à un réseau local</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Connectez-vous au même réseau Wi-Fi ou filaire que l’autre appareil. Un point d’accès mobile fonctionne aussi.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Non associé</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identité non concordante</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Joignable</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Injoignable</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Cet appareil</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Comparez les empreintes sur les deux appareils. N’associez-les que si elles sont identiques.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Elles concordent — associer</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Associé à {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>En attente de la preuve d’identité de cet appareil…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>L’autre appareil peut scanner ce code QR pour vérifier cet appareil.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Associer à {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Supprimer l’association</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Exemple : {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Adresse non valide.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Aucun appareil Tandelo n’a répondu à cette adresse.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Cet appareil : {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Saisir une adresse</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Votre Wi-Fi bloque peut-être le trafic entre appareils (isolation du point d’accès ou des clients). Désactivez-la dans les paramètres du routeur ; elle est souvent active sur les réseaux invités. Un VPN ou un pare-feu peut aussi bloquer Tandelo (port {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Les appareils ne parviennent ni à se trouver ni à se joindre</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Connectez tous les appareils au même Wi-Fi, laissez Tandelo ouvert sur chacun d’eux et autorisez l’accès au réseau local. Vous pouvez aussi saisir l’adresse de l’autre appareil. Si cela fonctionne, ajoutez-le à vos favoris.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Cet appareil ne trouve pas les autres appareils</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>La liste est effacée. Les fichiers reçus restent sur cet appareil.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Tous les états</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Reçus</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Envoyés</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Nom affiché aux appareils à proximité</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Saisissez un nom d’appareil valide.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Les transferts sont toujours chiffrés</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Ce dossier ne peut pas être utilisé. Choisissez-en un dans Téléchargements ou Documents.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Centre d’aide</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Assistance par e-mail</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo n’utilise aucun serveur. Vos fichiers ne transitent jamais par une infrastructure Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Accepter automatiquement les fichiers des appareils de confiance</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Les fichiers des appareils associés sont enregistrés sans confirmation.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Suspendre la réception</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Tous les transferts entrants sont refusés.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Utiliser le dossier de l’application</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Utiliser Téléchargements</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Voir les licences</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Ajouter un serveur</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Ajoutez d’abord un autre serveur.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Ajoutez un serveur SMB 2/3, SFTP ou WebDAV en HTTPS.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Ajouter un serveur</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Le nom d’utilisateur ou le mot de passe a été refusé.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Le certificat du serveur n’est pas approuvé.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Le certificat du serveur a changé. Modifiez le serveur et vérifiez le certificat avant de lui faire à nouveau confiance.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Cet appareil ne peut pas vérifier le serveur. Comparez l’empreinte avec celle indiquée sur votre serveur. Seul ce certificat sera accepté.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Faire confiance à ce certificat ?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Dossier cloud</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Connectez d’abord un compte cloud.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Nom de la connexion</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Copier sur le serveur</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Vous n’avez pas l’autorisation d’accéder à ce dossier ou à ce fichier.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Rechercher des serveurs</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Modifier le serveur</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Le dossier est vide</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>L’opération n’a pas pu aboutir.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Empreinte SHA256 vérifiée de la clé d’hôte</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Comparez-la avec une source fiable avant d’enregistrer</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Depuis le cloud</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Hôte ou adresse IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>L’identité du serveur (empreinte SSH) ne correspond pas. Vérifiez-la avant de vous connecter.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Validation du certificat HTTPS obligatoire.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Le fichier n’est pas arrivé en entier. Réessayez.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Vérifiez le nom, le serveur, le port, le partage ou l’empreinte.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Choisir une clé privée SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Impossible de lire la clé SSH. Vérifiez le fichier et sa phrase secrète.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Phrase secrète de la clé (le cas échéant)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Clé SSH prête</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Nouveau mot de passe (laisser vide pour le conserver)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Aucun serveur SMB ne s’annonce sur ce réseau.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Aucun serveur connecté</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Saisissez le mot de passe. Il est redemandé lorsque le serveur ou l’utilisateur change.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Supprimer cette connexion enregistrée ?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Chemin racine (facultatif)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Serveurs enregistrés</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Rechercher sur ce serveur</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Certains dossiers n’ont pas été parcourus : des résultats peuvent manquer.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Serveurs SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Empreinte de la clé d’hôte SSH obligatoire.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Partage SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 impose la signature, mais le contenu des fichiers n’est pas chiffré. Préférez SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Chiffrement et signature SMB 3 obligatoires.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Stockage réseau</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Faire confiance</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Impossible de joindre le serveur. Vérifiez l’adresse et qu’il est allumé.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Comptes cloud</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Connectez d’abord un autre compte cloud.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Copier vers le cloud</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Télécharger / exporter</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Actions sur le fichier</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Le transfert local n’est pas disponible.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Ce nom est déjà utilisé.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Impossible de joindre le cloud. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Aucun fichier dans ce dossier.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Aucun OneDrive n’a été trouvé pour ce compte. Connectez-vous une fois sur onedrive.live.com avec ce compte, puis réessayez.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>La connexion à {provider} n’est pas encore disponible dans cette version.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Connectez votre propre stockage cloud directement depuis votre appareil. Aucun serveur Tandelo n’intervient.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Envoyer vers un appareil</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>La session a expiré. Sélectionnez la carte du fournisseur pour vous reconnecter.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>L’espace de stockage est plein.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Transfert cloud</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Importer</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} utilisés</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automatique tant que l’application est ouverte</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>La synchronisation automatique ne fonctionne que lorsque Tandelo est ouvert. Les appareils destinataires doivent toujours donner leur accord.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Déjà en cours.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Partager le presse-papiers</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID du dossier cloud (vide = racine)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Terminée</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>copiés</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Modifier le profil de synchronisation</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Aucun profil de synchronisation</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Choisissez un dossier local, un NAS, un compte cloud ou la photothèque d’un mobile.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Fichiers non copiés</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Un fichier n’a pas pu être lu ou écrit.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Chemin du dossier (vide = racine)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Heure de début (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>En attente du chargeur.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>En attente du Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Les deux dossiers ne peuvent pas être l’un dans l’autre.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Nouvelle synchro</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Nouveau profil de synchronisation</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>En dehors des heures prévues.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>L’appareil requis n’est pas à proximité.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Uniquement les photos et vidéos autorisées ; rien n’est jamais supprimé de votre photothèque.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Autorisez l’accès aux photos dans les paramètres système.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Photos et vidéos</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Ce dossier contient les données propres à l’application et ne peut pas être synchronisé.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Synchronisations récentes</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Supprimer ce profil de synchronisation et son index des modifications ? Les fichiers sont conservés.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Empreinte de l’appareil à proximité requis (facultatif)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Lancer maintenant</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Ignorée</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Cible</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Synchronisation bidirectionnelle</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Heure de fin (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Choisissez des dossiers source et cible différents et des heures valides.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versions</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Wi-Fi uniquement</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Fichiers ajoutés</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>À tout moment</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Une fois par jour</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Fréquence</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Aucune sauvegarde pour l’instant</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Ajoutez d’abord un compte cloud ou un serveur NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Suspendue</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Sauvegarde en cours…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Choisissez d’abord quoi sauvegarder et où.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Dossier Images</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Copie les nouvelles photos et vidéos tant que Tandelo est ouvert. Si vous la désactivez, vos sauvegardes sont conservées.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Moment de la journée</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Éléments à sauvegarder</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Copier un dossier</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Un dossier de cet appareil</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Dossier copié</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Aucun fichier reçu</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Autoriser l’accès à tous les fichiers</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Pour envoyer aussi des APK et des documents. Tandelo se contente de les lire.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Activez-le dans les paramètres du téléviseur : Applications &gt; Gérer les applications installées &gt; Tandelo &gt; Autorisations.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Rien ici ne peut être envoyé.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Cette version d’Android n’affiche que les photos, vidéos et musiques des autres applications.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Aucune photo, vidéo ni musique trouvée sur ce téléviseur.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Envoyer ce dossier</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Stockage du téléviseur</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Stockage USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Sélecteur de fichiers du système</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Utiliser la sélection</translation>
    </message>
</context>
</TS>
