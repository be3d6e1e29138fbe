<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>I miei cloud</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Ricevuti</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Archiviazione di rete</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Sincronizzazione e backup</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Ancora nessun trasferimento</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Dispositivi nelle vicinanze</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Ricevi file da un dispositivo vicino</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Trasferimenti recenti</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Invia file</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Scegli file o una cartella</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Condividi file in sicurezza tra i tuoi dispositivi.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Carica nel cloud</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Accesso rapido</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Impossibile aprire la cartella.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Cartella dei file ricevuti</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Trasferimento in corso</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>In pausa — riconnessione in corso</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Rifiutato</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Apri questo link in un browser sulla stessa rete. Funziona finché questa finestra resta aperta.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Prima scegli i file da condividere.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>Il link non è crittografato. Usalo solo su reti di cui ti fidi.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Aggiungi messaggio</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Leggi messaggio</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Il messaggio non è più disponibile.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Spiegazione</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Modalità di invio</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Condividi tramite link</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Chi non ha Tandelo può scaricare la selezione da un browser sulla stessa rete.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Più destinatari</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Invia la stessa selezione a più dispositivi, uno dopo l’altro. La selezione resta.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Un solo destinatario</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Invia a un solo dispositivo. La selezione viene svuotata al termine del trasferimento.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Negli appunti non c’è testo da inviare.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>File: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Dimensione: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Selezionati</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>La selezione è troppo grande.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Pacchetto app</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Scegli file</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Contenuti multimediali</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Modalità di invio</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Cosa vuoi inviare?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Impossibile aggiungere il contenuto condiviso.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Nessun file ricevuto di questo tipo</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>In attesa di file</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Manca un dispositivo? Tieni Tandelo aperto in primo piano su quel dispositivo, consenti l’accesso alla rete locale e poi aggiorna.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>La ricerca dei dispositivi non è ancora disponibile in questa versione.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Apri Tandelo su un altro dispositivo connesso alla stessa rete Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Ricerca di dispositivi nelle vicinanze…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Visibile ai dispositivi vicini come {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Impossibile avviare la ricerca dei dispositivi</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Verifica che Tandelo possa usare la rete locale, poi riprova.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Ancora nessun dispositivo preferito.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Impronta</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Identità sicura non disponibile</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Questo dispositivo non può essere annunciato perché non è stato possibile creare o leggere la sua chiave di sicurezza.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Non connesso a una rete locale</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Connettiti alla stessa rete Wi-Fi o cablata dell’altro dispositivo. Va bene anche un hotspot.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Non associato</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identità non corrispondente</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Raggiungibile</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Non raggiungibile</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Questo dispositivo</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Associato</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Confronta le impronte sui due dispositivi. Associali solo se sono identiche.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Corrispondono — associa</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Associato a {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>In attesa che questo dispositivo dimostri la propria identità…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>L’altro dispositivo può scansionare questo codice QR per verificare questo dispositivo.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Associa a {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Rimuovi associazione</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Esempio: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Indirizzo non valido.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Nessun dispositivo Tandelo ha risposto a questo indirizzo.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Questo dispositivo: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Inserisci indirizzo</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>La tua rete Wi-Fi potrebbe bloccare il traffico tra dispositivi (isolamento dell’access point o dei client). Disattivalo nelle impostazioni del router; nelle reti ospiti spesso è attivo. Anche una VPN o un firewall possono bloccare Tandelo (porta {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>I dispositivi non riescono né a trovarsi né a raggiungersi</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Collega tutti i dispositivi alla stessa rete Wi-Fi, tieni Tandelo aperto su ciascuno e consenti l’accesso alla rete locale. Puoi anche inserire l’indirizzo dell’altro dispositivo. Se funziona, aggiungilo ai preferiti.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Questo dispositivo non trova altri dispositivi</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>L’elenco viene svuotato. I file ricevuti restano su questo dispositivo.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Qualsiasi stato</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>In entrata</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>In uscita</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Nome mostrato ai dispositivi nelle vicinanze</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Inserisci un nome dispositivo valido.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>I trasferimenti sono sempre crittografati</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Questa cartella non può essere usata. Scegline una in Download o Documenti.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Assistenza via email</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Condizioni d’uso</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo non usa server. I tuoi file non passano mai da un’infrastruttura di Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Accetta automaticamente dai dispositivi attendibili</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>I file dei dispositivi associati vengono salvati senza chiedere conferma.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Sospendi ricezione</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Ogni trasferimento in arrivo viene rifiutato.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animazioni</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Usa la cartella dell’app</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Usa Download</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Versione {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Visualizza licenze</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Aggiungi server</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Prima aggiungi un altro server.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Aggiungi SMB 2/3, SFTP o WebDAV su HTTPS.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Aggiungi server</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>Nome utente o password non accettati.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Il certificato del server non è attendibile.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Il certificato del server è cambiato. Modifica il server e controllalo prima di considerarlo di nuovo attendibile.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Questo dispositivo non può verificare il server. Confronta l’impronta con quella sul tuo server. Verrà accettato solo questo certificato.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Considerare attendibile questo certificato?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Cartella cloud</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Prima collega un account cloud.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Nome della connessione</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Copia sul server</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Non hai l’autorizzazione per questa cartella o questo file.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Trova server</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Modifica server</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>La cartella è vuota</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Impossibile completare l’operazione.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Impronta SHA256 verificata della chiave host</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Confrontala con una fonte attendibile prima di salvare</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Dal cloud</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host o indirizzo IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>L’identità del server (impronta SSH) non corrisponde. Verificala prima di connetterti.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Convalida del certificato HTTPS obbligatoria.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Il file non è arrivato completo. Riprova.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Controlla nome, server, porta, condivisione o impronta.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Scegli la chiave privata SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Impossibile leggere la chiave SSH. Controlla il file e la sua passphrase.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Passphrase della chiave (se presente)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Chiave SSH pronta</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Nuova password (lascia vuoto per mantenerla)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Nessun server SMB annunciato su questa rete.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Nessun server collegato</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Inserisci la password. Va reinserita quando cambiano il server o l’utente.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Eliminare questa connessione salvata?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Percorso radice (facoltativo)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Server salvati</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Cerca in questo server</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Alcune cartelle non sono state analizzate, quindi potrebbero mancare dei risultati.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Server SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Impronta della chiave host SSH obbligatoria.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Condivisione SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 richiede la firma; i contenuti dei file non sono crittografati. È preferibile SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Crittografia e firma SMB 3 obbligatorie.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Archiviazione di rete</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Considera attendibile</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Impossibile raggiungere il server. Controlla l’indirizzo e che sia acceso.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Livello superiore</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Account cloud</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Prima collega un altro account cloud.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Copia nel cloud</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Scarica / esporta</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Azioni sul file</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Il trasferimento locale non è disponibile.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Questo nome è già in uso.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il cloud. Controlla la connessione e riprova.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Nessun file in questa cartella.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Non è stato trovato alcun OneDrive per questo account. Accedi una volta a onedrive.live.com con questo account, poi riprova.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>La connessione a {provider} non è ancora disponibile in questa versione.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Non ancora disponibile</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Rimuovi account</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Collega il tuo spazio cloud direttamente dal tuo dispositivo. Nessun server di Tandelo è coinvolto.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Invia a un dispositivo</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>La sessione è scaduta. Seleziona la scheda del provider per collegarti di nuovo.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>Lo spazio di archiviazione è pieno.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Trasferimento cloud</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} utilizzati</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automatica mentre l’app è aperta</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>La sincronizzazione automatica funziona solo mentre Tandelo è aperto. I dispositivi riceventi devono comunque approvare.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Già in esecuzione.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Annullata</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Condividi appunti</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID cartella cloud (vuoto = radice)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Completata</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>copiati</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Modifica profilo di sincronizzazione</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Nessun profilo di sincronizzazione</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Scegli una cartella locale, un NAS, un account cloud o la libreria foto di un dispositivo mobile.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>File non copiati</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Impossibile leggere o scrivere un file.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Percorso cartella (vuoto = radice)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Dalle ore (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>In attesa del caricabatterie.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>In attesa del Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Le due cartelle non possono essere l’una dentro l’altra.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Nuova sincronizzazione</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Nuovo profilo di sincronizzazione</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Fuori dalla fascia oraria prevista.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Il dispositivo richiesto non è nelle vicinanze.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Solo foto e video consentiti; nulla viene mai eliminato dalla tua libreria.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Consenti l’accesso alle foto nelle impostazioni di sistema.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Foto e video</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Questa cartella contiene i dati dell’app e non può essere sincronizzata.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Sincronizzazioni recenti</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Eliminare questo profilo di sincronizzazione e il suo indice delle modifiche? I file vengono mantenuti.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Impronta del dispositivo vicino richiesto (facoltativo)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Esegui ora</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Saltata</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Sincronizzazione bidirezionale</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Fino alle ore (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Scegli cartelle di origine e destinazione diverse e orari validi.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versioni</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Solo Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>File aggiunti</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>In qualsiasi momento</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Una volta al giorno</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Posizione del backup</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Frequenza</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Ultimo backup</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Ancora nessun backup</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Prima aggiungi un account cloud o un server NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Sospeso</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Backup in corso…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Prima scegli cosa salvare e dove.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Cartella Immagini</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Copia le nuove foto e i nuovi video mentre Tandelo è aperto. Se lo disattivi, i backup esistenti restano.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Fascia oraria</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Backup automatico</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Cosa includere nel backup</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Copia cartella</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Una cartella su questo dispositivo</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Cartella copiata</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Nessun file ricevuto</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Consenti l’accesso a tutti i file</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Per inviare anche APK e documenti. Tandelo si limita a leggerli.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Attivalo nelle impostazioni del televisore: Applicazioni &gt; Gestisci applicazioni installate &gt; Tandelo &gt; Autorizzazioni.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Qui non c’è nulla che si possa inviare.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Questa versione di Android mostra solo foto, video e musica delle altre app.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Non sono stati trovati foto, video o musica su questo televisore.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Invia questa cartella</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Memoria del televisore</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Memoria USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Selettore file di sistema</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Usa la selezione</translation>
    </message>
</context>
</TS>
