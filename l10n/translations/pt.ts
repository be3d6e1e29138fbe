<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Minhas nuvens</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Recebidos</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Armazenamento em rede</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Sincronização e backup</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Músicas</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Nenhuma transferência ainda</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Dispositivos próximos</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Receba arquivos de um dispositivo próximo</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Transferências recentes</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Escolha arquivos ou uma pasta</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Compartilhe arquivos com segurança entre seus dispositivos.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Fazer upload para a nuvem</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Acesso rápido</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Não foi possível abrir a pasta.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Pasta de arquivos recebidos</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Transferindo</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Pausada — reconectando</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Aguardando aprovação</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Recusar</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Recusada</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Abra este link em um navegador na mesma rede. Ele funciona enquanto esta janela estiver aberta.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Primeiro escolha os arquivos que quer compartilhar.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>O link não é criptografado. Use-o apenas em redes confiáveis.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Adicionar mensagem</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Escreva uma mensagem</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Ler mensagem</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>A mensagem não está mais disponível.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Modos de envio</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Compartilhar por link</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Quem não tem o Tandelo pode baixar a seleção em um navegador na mesma rede.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Vários destinatários</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Envie a mesma seleção para vários dispositivos, um após o outro. A seleção é mantida.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Um destinatário</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Envia para um único dispositivo. A seleção é limpa quando a transferência termina.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Não há texto na área de transferência para enviar.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Arquivos: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Remover tudo</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Tamanho: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>A seleção é grande demais.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Pacote de app</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Escolher arquivos</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Modo de envio</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>O que você quer enviar?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>Não foi possível adicionar o conteúdo compartilhado.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Nenhum arquivo recebido deste tipo</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Aguardando arquivos</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Parear</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Não encontrou o dispositivo? Deixe o Tandelo aberto em primeiro plano nesse dispositivo, permita o acesso à rede local e atualize.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>A descoberta de dispositivos ainda não está disponível nesta versão.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Abra o Tandelo em outro dispositivo conectado à mesma rede Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Procurando dispositivos próximos…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Visível para dispositivos próximos como {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Não foi possível iniciar a descoberta de dispositivos</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Verifique se o Tandelo tem permissão para usar a rede local e tente novamente.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Nenhum dispositivo encontrado</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Nenhum dispositivo favorito ainda.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Impressão digital</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Identidade segura indisponível</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Este dispositivo não pode ser anunciado porque não foi possível criar ou ler sua chave de segurança.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Sem conexão com uma rede local</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Conecte-se à mesma rede Wi-Fi ou cabeada que o outro dispositivo. Um ponto de acesso também funciona.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Não pareado</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Dispositivo desconhecido</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identidade não confere</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Acessível</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Inacessível</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Pareado</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Compare as impressões digitais nos dois dispositivos. Pareie somente se forem idênticas.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Conferem — parear</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Pareado com {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Aguardando este dispositivo comprovar sua identidade…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>O outro dispositivo pode ler este código QR para verificar este dispositivo.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Parear com {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Remover pareamento</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Exemplo: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Endereço inválido.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Nenhum dispositivo Tandelo respondeu neste endereço.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Este dispositivo: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Inserir endereço</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Sua rede Wi-Fi pode estar bloqueando o tráfego entre dispositivos (isolamento do ponto de acesso ou de clientes). Desative-o nas configurações do roteador; redes de convidados costumam tê-lo ativado. Uma VPN ou um firewall também pode bloquear o Tandelo (porta {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Os dispositivos não conseguem se encontrar nem se conectar</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Coloque todos os dispositivos na mesma rede Wi-Fi, mantenha o Tandelo aberto neles e permita o acesso à rede local. Você também pode inserir o endereço do outro dispositivo. Se funcionar, adicione-o aos favoritos.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Este dispositivo não encontra outros dispositivos</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Solução de problemas</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>A lista será limpa. Os arquivos recebidos continuam neste dispositivo.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Qualquer status</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Recebidas</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Enviadas</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Nome exibido para dispositivos próximos</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Digite um nome de dispositivo válido.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>As transferências são sempre criptografadas</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Esta pasta não pode ser usada. Escolha uma dentro de Downloads ou Documentos.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Suporte por e-mail</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Termos de uso</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>O Tandelo não usa servidores. Seus arquivos nunca passam por uma infraestrutura do Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Aceitar automaticamente de dispositivos confiáveis</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Arquivos de dispositivos pareados são salvos sem perguntar.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Pausar recebimento</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Todas as transferências recebidas são recusadas.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animações</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Usar pasta do app</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Usar Downloads</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Versão {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Ver licenças</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Adicionar servidor</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Primeiro adicione outro servidor.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Adicione SMB 2/3, SFTP ou WebDAV via HTTPS.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Adicionar servidor</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>O nome de usuário ou a senha não foi aceito.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>O certificado do servidor não é confiável.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>O certificado do servidor mudou. Edite o servidor e confira o certificado antes de confiar nele novamente.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Este dispositivo não consegue verificar o servidor. Compare a impressão digital com a do seu servidor. Somente este certificado será aceito.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Confiar neste certificado?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Pasta na nuvem</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Primeiro conecte uma conta na nuvem.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Nome da conexão</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Copiar para o servidor</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Você não tem permissão para esta pasta ou este arquivo.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Procurar servidores</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Alterar</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Editar servidor</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>A pasta está vazia</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>Não foi possível concluir a operação.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Impressão digital SHA256 verificada da chave do host</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Compare com uma fonte confiável antes de salvar</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Da nuvem</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host ou endereço IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>A identidade do servidor (impressão digital SSH) não confere. Verifique-a antes de conectar.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Validação do certificado HTTPS obrigatória.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>O arquivo não chegou completo. Tente novamente.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Confira o nome, o servidor, a porta, o compartilhamento ou a impressão digital.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Escolher chave privada SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>Não foi possível ler a chave SSH. Confira o arquivo e a frase secreta.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Frase secreta da chave (se houver)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Chave SSH pronta</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Nova senha (deixe em branco para manter)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Nenhum servidor SMB anunciado nesta rede.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Nenhum servidor conectado</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Digite a senha. Ela é pedida de novo quando o servidor ou o usuário muda.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Excluir</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Excluir esta conexão salva?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Caminho raiz (opcional)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Servidores salvos</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Pesquisar neste servidor</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Algumas pastas não foram pesquisadas, então podem faltar resultados.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Servidores SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Impressão digital da chave do host SSH obrigatória.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Compartilhamento SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>O SMB 2 exige assinatura; o conteúdo dos arquivos não é criptografado. Prefira o SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Criptografia e assinatura SMB 3 obrigatórias.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Armazenamento em rede</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Confiar</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>Não foi possível acessar o servidor. Confira o endereço e se ele está ligado.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Contas na nuvem</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Primeiro conecte outra conta na nuvem.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Copiar para a nuvem</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Baixar / exportar</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Ações do arquivo</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>A transferência local não está disponível.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Esse nome já está em uso.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Não foi possível acessar a nuvem. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Nenhum arquivo nesta pasta.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Nenhum OneDrive foi encontrado para esta conta. Entre uma vez em onedrive.live.com com esta conta e tente novamente.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>A conexão com {provider} ainda não está disponível nesta versão.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Ainda não disponível</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Remover conta</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Conecte seu próprio armazenamento em nuvem diretamente do seu dispositivo. Nenhum servidor do Tandelo participa.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Enviar para dispositivo</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>A sessão expirou. Selecione o cartão do provedor para conectar novamente.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>O armazenamento está cheio.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Transferência na nuvem</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Fazer upload</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} usados</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automática enquanto o app está aberto</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>A sincronização automática só funciona enquanto o Tandelo está aberto. Os dispositivos que recebem ainda precisam aprovar.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Já em andamento.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Compartilhar área de transferência</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID da pasta na nuvem (vazio = raiz)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>copiados</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Editar perfil de sincronização</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Nenhum perfil de sincronização</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Escolha uma pasta local, um NAS, uma conta na nuvem ou a biblioteca de fotos de um dispositivo móvel.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Arquivos não copiados</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Não foi possível ler ou gravar um arquivo.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Caminho da pasta (vazio = raiz)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>A partir da hora (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Pasta local</translation>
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
        <translation>Aguardando o carregador.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Aguardando Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Uma pasta não pode ficar dentro da outra.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Nova sincronização</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Novo perfil de sincronização</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Fora do horário programado.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>O dispositivo necessário não está por perto.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Somente fotos e vídeos permitidos; nada é excluído da sua biblioteca.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Permita o acesso às fotos nas configurações do sistema.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Fotos e vídeos</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Esta pasta guarda os dados do próprio app e não pode ser sincronizada.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Sincronizações recentes</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Excluir este perfil de sincronização e seu índice de alterações? Os arquivos são mantidos.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Impressão digital do dispositivo próximo necessário (opcional)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Executar agora</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Ignorada</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Sincronização bidirecional</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Até a hora (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Escolha pastas de origem e destino diferentes e horários válidos.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versões</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Somente Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Arquivos adicionados</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>A qualquer hora</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Uma vez por dia</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Local do backup</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Frequência</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>A cada hora</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Último backup</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Nenhum backup ainda</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Primeiro adicione uma conta na nuvem ou um servidor NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Fazendo backup…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Primeiro escolha o que copiar e para onde.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Pasta Imagens</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Copia fotos e vídeos novos enquanto o Tandelo está aberto. Se você desativar, seus backups serão mantidos.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Horário</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Backup automático</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>O que incluir no backup</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Copiar pasta</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Uma pasta deste dispositivo</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Pasta copiada</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Copiar para</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Nenhum arquivo recebido</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Permitir acesso a todos os arquivos</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Para enviar também APKs e documentos. O Tandelo apenas os lê.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Ative o acesso nas configurações da TV: Aplicativos &gt; Gerenciar aplicativos instalados &gt; Tandelo &gt; Permissões.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Não há nada aqui que possa ser enviado.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Esta versão do Android mostra apenas fotos, vídeos e músicas de outros apps.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Nenhuma foto, vídeo ou música encontrada nesta TV.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Enviar esta pasta</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Armazenamento da TV</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Armazenamento USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Seletor de arquivos do sistema</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Usar seleção</translation>
    </message>
</context>
</TS>
